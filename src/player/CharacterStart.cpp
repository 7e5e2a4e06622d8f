#include "player/CharacterStart.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "player/Player.h"

int32_t CharacterStart::Cashflow(const CharacterCard& character) {
    // Inactive, so nothing runs it, and gone before anything else can look it up.
    GameObject* object = Scene::current().createObject("CharacterStart");
    object->setActive(false);
    Player* player = object->addComponent<Player>();
    player->SetupFromCharacterCard(character, -1);
    const int32_t cashflow = player->cashflow();
    object->destroyNow();
    return cashflow;
}
