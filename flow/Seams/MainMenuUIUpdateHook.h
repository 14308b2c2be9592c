#pragma once

namespace Travion {

// What the flow needs of the home menu: clearing its refresh mask, so every home sub-view refreshes at
// its next show or re-focus.
class IMainMenuUIUpdate {
public:
    virtual ~IMainMenuUIUpdate() = default;
    virtual void ResetUpdate() = 0;
};

// The installed home-menu code, if any; the menu installs itself at start-up.
class MainMenuUIUpdateHook {
public:
    static void Install(IMainMenuUIUpdate* menu) { s_Menu = menu; }
    static void Uninstall(const IMainMenuUIUpdate* menu) {
        if (s_Menu == menu) s_Menu = nullptr;
    }
    static IMainMenuUIUpdate* Get() { return s_Menu; }

private:
    static inline IMainMenuUIUpdate* s_Menu = nullptr;  // the home menu code, none before it exists
};

}  // namespace Travion
