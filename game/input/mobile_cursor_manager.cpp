/*
 * Connects pointer presses to click markers. A press instantiates the template and makes its
 * indicator the active one, OnUpdate feeds that indicator a place in front of the camera, and a
 * release tells it to finish by itself.
 */
#include "game/input/mobile_cursor_manager.h"

#include "core/cameras/virtual_camera_helpers.h"
#include "engine/input/pointer.h"

using namespace engine;

void MobileCursorManager::Describe(Type<MobileCursorManager>& type)
{
    type.Field("_gfxTemplate", &MobileCursorManager::_gfxTemplate)
        .Field("_camDistanceToPlane", &MobileCursorManager::_camDistanceToPlane);
}

void MobileCursorManager::OnCreated()
{
    _pointerDownAction = _actions.gameplay().pointerDown();
    _pointerPosAction = _actions.gameplay().pointerPos();
    _pointerDownAction->performed.Add(*this, &MobileCursorManager::OnPress);
    _pointerDownAction->canceled.Add(*this, &MobileCursorManager::OnRelease);
}

void MobileCursorManager::OnEnabled()
{
    _pointerDownAction->Enable();
    _pointerPosAction->Enable();
}

void MobileCursorManager::OnUpdate()
{
    if (!_activeClickIndicator || !Pointer::Current())
        return;
    const auto view = BL::Core::VirtualCameraHelpers::GetActiveVirtualCamera();
    // Turned along the active virtual camera's view, or left unrotated when there is none. A
    // marker already released still gets these suggestions but ignores them.
    _activeClickIndicator->SuggestRot(view ? LookRotation(view->Owner().Forward()) : kNoRotation);
    _activeClickIndicator->SuggestPos(
        _cam->ScreenToWorldPoint({Pointer::Current()->Position(), _camDistanceToPlane->Value()}));
}

void MobileCursorManager::OnDisabled()
{
    _pointerDownAction->Disable();
    _pointerPosAction->Disable();
}

void MobileCursorManager::OnPress(const InputContext& /*context*/)
{
    const Ref<SceneObject> marker = _gfxTemplate->Instantiate(Owner());
    // The indicator grows from whatever scale it has, so it must start at zero to appear out of
    // nothing.
    marker->SetLocalScale(Vec3(0));
    _activeClickIndicator = marker->GetComponent<MobileClickIndicator>();
    if (_activeClickIndicator)
        _activeClickIndicator->SetPointerDown(true);
}

void MobileCursorManager::OnRelease(const InputContext& /*context*/)
{
    if (_activeClickIndicator)
        _activeClickIndicator->SetPointerDown(false);
}
