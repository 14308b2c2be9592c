#pragma once

namespace engine {
class GameObject;
}

namespace app::dashboard {

// The desktop game's screenshot key: a persistent root carrying the screenshot tool.
engine::GameObject* CreateScreenshotRoot();

}  // namespace app::dashboard
