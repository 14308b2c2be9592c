#pragma once

namespace engine {

// A seam that a higher layer fills in and a lower one calls: the one installed implementation of I, if
// any. The installer uninstalls itself when it goes away.
template <class I>
class Hook {
public:
    static void Install(I* implementation) { s_Installed = implementation; }
    // Clears the hook only if this implementation is the installed one.
    static void Uninstall(const I* implementation) {
        if (s_Installed == implementation) s_Installed = nullptr;
    }
    static I* Get() { return s_Installed; }

private:
    static inline I* s_Installed = nullptr;  // none until a higher layer installs one
};

}  // namespace engine
