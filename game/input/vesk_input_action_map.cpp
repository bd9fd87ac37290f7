/*
 * Builds five actions from JSON text and connects each to its operation of the receiver interface.
 * The base class reads the text and finds the "gameplay" map, after which Connect looks the
 * actions up by name. A receiver gets the start, performance and cancellation of an action through
 * the same operation, so it has to tell them apart by the context. Enabling is left to the user of
 * the map: MobileCursorManager, for one, enables just pointerDown and pointerPos in its own copy.
 */
#include "game/input/vesk_input_action_map.h"

namespace {

// touchPainting and pointerDown share one binding path, so with both enabled a single primary
// press sets off both. zoomButton answers to either trigger and overheadAction to either shoulder
// button, through two separate bindings each. The paths starting with an asterisk are not tied to
// one kind of device, unlike the gamepad ones.
constexpr std::string_view kJson = R"({
  "name": "VeskInputActionMap",
  "maps": [{
    "name": "gameplay",
    "id": "5d6eaffa-0cc0-4e48-8157-dfdac7899d8a",
    "actions": [
      {"name": "touchPainting", "type": "Button", "id": "667d2d2f-6266-4b3e-90ef-92020311d230",
       "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
      {"name": "pointerDown", "type": "Button", "id": "1046217d-bfa4-4be9-9ca2-4683e39f336f",
       "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
      {"name": "pointerPos", "type": "Value", "id": "0208718a-c21a-4027-973c-efe4b3420700",
       "expectedControlType": "Vector2", "processors": "", "interactions": "", "initialStateCheck": true},
      {"name": "zoomButton", "type": "Button", "id": "545e2c2d-d621-47c5-bb3a-13ce82b3bdb8",
       "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
      {"name": "overheadAction", "type": "Button", "id": "b2150832-4fed-4749-abd0-79a5e9709a7e",
       "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false}
    ],
    "bindings": [
      {"action": "touchPainting", "path": "*/{PrimaryAction}", "id": "93cd900a-654e-4bbf-a497-5e8dfeed9c67",
       "name": "", "interactions": "", "processors": "", "groups": "",
       "isComposite": false, "isPartOfComposite": false},
      {"action": "pointerDown", "path": "*/{PrimaryAction}", "id": "37b57529-9e51-4dcb-b93e-b315a596891a",
       "name": "", "interactions": "", "processors": "", "groups": "",
       "isComposite": false, "isPartOfComposite": false},
      {"action": "pointerPos", "path": "*/{Point}", "id": "22dda9a6-191d-42da-a3d4-0e66e57faf44",
       "name": "", "interactions": "", "processors": "", "groups": "",
       "isComposite": false, "isPartOfComposite": false},
      {"action": "zoomButton", "path": "<Gamepad>/leftTrigger", "id": "ad9d0575-cadc-4e3d-969e-ed2c8cdfa9e7",
       "name": "", "interactions": "", "processors": "", "groups": "",
       "isComposite": false, "isPartOfComposite": false},
      {"action": "zoomButton", "path": "<Gamepad>/rightTrigger", "id": "b8e7caf9-4e8d-40c8-abfd-71712fa0b2e8",
       "name": "", "interactions": "", "processors": "", "groups": "",
       "isComposite": false, "isPartOfComposite": false},
      {"action": "overheadAction", "path": "<Gamepad>/leftShoulder", "id": "9d875c74-f8ab-4b7a-9262-fa1a9df0b22b",
       "name": "", "interactions": "", "processors": "", "groups": "",
       "isComposite": false, "isPartOfComposite": false},
      {"action": "overheadAction", "path": "<Gamepad>/rightShoulder", "id": "8386ac5d-bbb6-427e-9756-066919a1d188",
       "name": "", "interactions": "", "processors": "", "groups": "",
       "isComposite": false, "isPartOfComposite": false}
    ]
  }],
  "controlSchemes": []
})";

} // namespace

// Each name here must match an action's "name" in the JSON, and each operation must be the one
// meant for it: all have the same signature, so the compiler would not notice two that were
// swapped.
VeskInputActionMap::VeskInputActionMap()
    : GameplayMapWrapper(kJson), m_gameplay_touchPainting(Connect("touchPainting", &IGameplayActions::OnTouchPainting)),
      m_gameplay_pointerDown(Connect("pointerDown", &IGameplayActions::OnPointerDown)),
      m_gameplay_pointerPos(Connect("pointerPos", &IGameplayActions::OnPointerPos)),
      m_gameplay_zoomButton(Connect("zoomButton", &IGameplayActions::OnZoomButton)),
      m_gameplay_overheadAction(Connect("overheadAction", &IGameplayActions::OnOverheadAction))
{
}
