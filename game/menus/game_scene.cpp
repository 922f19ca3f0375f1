/*
 * Hides the publisher layer's loading panel and turns off its on-screen log at start.
 */
#include "game/menus/game_scene.h"

#include "platform/publisher/publisher_service.h"

namespace cb {

void GameScene::OnStart() {
  Publisher& layer = PublisherService::Layer();
  layer.SetLoadingPanelVisible(false);
  layer.SetOnScreenLogEnabled(false);
}

}  // namespace cb
