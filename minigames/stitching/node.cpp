/*
 * Switches a hole between its open and patched looks and passes the token's entry on to the
 * puzzle. An open hole shows the open sprite with a mask child cutting into it; patching removes
 * the mask, changes the sprite and plays a short swell. The node keeps no record of the stroke,
 * which is the puzzle's business, and it ignores the token until it has joined one.
 */
#include "minigames/stitching/node.h"

#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "minigames/stitching/one_stroke_puzzle.h"

using namespace engine;

namespace {

constexpr int kSortingOrder = 2;
constexpr float kSwollenScale = 1.2F;
constexpr float kSwellSeconds = 0.3F;

} // namespace

void Node::Describe(Type<Node>& type)
{
    type.Field("neighboursIndex", &Node::neighboursIndex)
        .Field("openTexture", &Node::openTexture)
        .Field("openHoleMaskTexture", &Node::openHoleMaskTexture)
        .Field("patchedTexture", &Node::patchedTexture);
}

void Node::OnCreated()
{
    // As a trigger the collider reports the token without blocking its way.
    GetComponent<CircleCollider2D>()->SetTrigger(true);
    TakeSpriteRenderer();
}

void Node::JoinPuzzle(OneStrokePuzzle& puzzle)
{
    // Taken here as well, so that joining does not depend on OnCreated having run.
    TakeSpriteRenderer();
    _spriteRenderer->SetSortingOrder(kSortingOrder);
    oneStrokePuzzle = puzzle;
}

void Node::TakeSpriteRenderer()
{
    _spriteRenderer = GetComponent<SpriteRenderer>();
    if (!_spriteRenderer)
        _spriteRenderer = Owner().AddComponent<SpriteRenderer>();
}

void Node::CreateHole()
{
    _spriteRenderer->SetSprite(openTexture);
    AddOrChangeMask(openHoleMaskTexture);
}

void Node::AddOrChangeMask(AssetRef<Sprite> sprite)
{
    // Stored so that the next CreateHole uses the same mask again.
    openHoleMaskTexture = std::move(sprite);
    if (!_mask) {
        _mask = World::Get().CreateObject("Mask", Owner());
        _mask->AddComponent<SpriteMask>();
    }
    _mask->GetComponent<SpriteMask>()->SetSprite(openHoleMaskTexture);
    _spriteRenderer->SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
}

void Node::PatchHole()
{
    _spriteRenderer->SetSprite(patchedTexture);
    // The reference is emptied along with the object, so that reopening the hole builds a new
    // mask.
    if (const Ref<SceneObject> mask = std::exchange(_mask, nullptr))
        mask->Destroy();
    _spriteRenderer->SetMaskInteraction(MaskInteraction::None);
    Swell();
}

void Node::Swell()
{
    // A swell that began halfway through another would return to the swollen size.
    if (!_swell.IsActive())
        _restScale = Owner().LocalScale();
    _swell.Kill();
    Owner().SetLocalScale(_restScale);
    // The target is an absolute scale, not a factor. Two yoyo loops go there and back, so a hole
    // resting at 1 reaches 1.2 and is at 1 again after 0.6 seconds.
    _swell = Tweens::Scale(Owner(), Vec3(kSwollenScale), kSwellSeconds).SetLoops(2, LoopType::Yoyo);
}

void Node::OnTriggerEnter2D(Collider2D& other)
{
    if (oneStrokePuzzle && other.Owner().Tag() == "Player")
        oneStrokePuzzle->OnNodeTriggerEnter(*this);
}
