/*
 * Builds the minigames' two actions from JSON text: Click, from a pointer's press or the gamepad's
 * south button, and Move, from the position of a mouse or of the primary touch. The base class
 * reads the text and finds the map, then Connect looks up each action and passes its notifications
 * on to the receivers.
 */
#include "game/input/minigames_action_map.h"

namespace {

// Bindings refer to their action by name, so a renamed action needs its entry, its bindings and
// its Connect call changed together.
constexpr std::string_view kJson = R"({
  "name": "MinigamesActionMap",
  "maps": [{
    "name": "gameplay",
    "id": "1d4e7b96-55f8-4b00-8978-62cc7892728d",
    "actions": [
      {"name": "Click", "type": "Button", "id": "d84772d0-8dd6-44f7-9ee4-98da27883375",
       "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": true},
      {"name": "Move", "type": "Value", "id": "bfbd52ef-4169-4b19-9bd0-cdd8ba627324",
       "expectedControlType": "Vector2", "processors": "", "interactions": "", "initialStateCheck": true}
    ],
    "bindings": [
      {"action": "Click", "path": "<Pointer>/press", "id": "e8cb66ec-c2c7-436d-9793-5a707a39d90c",
       "name": "", "interactions": "", "processors": "", "groups": "",
       "isComposite": false, "isPartOfComposite": false},
      {"action": "Click", "path": "<Gamepad>/buttonSouth", "id": "c9ee508c-f873-4763-8132-3733b4496a26",
       "name": "", "interactions": "", "processors": "", "groups": "",
       "isComposite": false, "isPartOfComposite": false},
      {"action": "Move", "path": "<Mouse>/position", "id": "357610b5-1d97-45af-8be8-7280b7c97b28",
       "name": "", "interactions": "", "processors": "", "groups": "",
       "isComposite": false, "isPartOfComposite": false},
      {"action": "Move", "path": "<Touchscreen>/primaryTouch/position", "id": "507e62db-d074-4156-89ed-9ff511bdb7de",
       "name": "", "interactions": "", "processors": "", "groups": "",
       "isComposite": false, "isPartOfComposite": false}
    ]
  }],
  "controlSchemes": []
})";

} // namespace

// The base has to be built first, because Connect searches the map that it found.
MinigamesActionMap::MinigamesActionMap()
    : GameplayMapWrapper(kJson), m_gameplay_Click(Connect("Click", &IGameplayActions::OnClick)),
      m_gameplay_Move(Connect("Move", &IGameplayActions::OnMove))
{
}
