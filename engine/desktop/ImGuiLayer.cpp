/*
 * Owns the Dear ImGui context with its SDL and OpenGL backends, and installs the immediate GUI
 * that draws through them. Init must succeed before events are taken or anything is drawn; until
 * then Handle refuses events and RunGuiPass only sends OnGUI.
 */
#include "engine/desktop/ImGuiLayer.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "engine/core/Engine.h"
#include "engine/desktop/ImGuiImmediateGui.h"
#include "engine/ui/GUI.h"

namespace engine {

ImGuiLayer::~ImGuiLayer() { Shutdown(); }

bool ImGuiLayer::Init(SDL_Window* window, void* glContext) {
    Shutdown();
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // no layout file next to the game
    ImGui::StyleColorsDark();
    if (!ImGui_ImplSDL2_InitForOpenGL(window, glContext)) {
        // m_Started is still false here, so Shutdown would do nothing; each failure undoes the
        // steps already taken itself.
        ImGui::DestroyContext();
        return false;
    }
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        return false;
    }
    GUI::SetBackend(std::make_shared<ImGuiImmediateGui>());
    m_Started = true;
    return true;
}

void ImGuiLayer::Shutdown() {
    if (!m_Started) return;
    // The GUI backend is replaced first, since its calls need the context destroyed below. The
    // ImGui backends also have to close while that context exists.
    GUI::SetBackend(nullptr);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    m_Started = false;
}

bool ImGuiLayer::Handle(const SDL_Event& event) {
    if (!m_Started) return false;
    // ImGui sees every event, even those the game receives as well, so it can follow releases.
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEWHEEL: return io.WantCaptureMouse;
        case SDL_KEYDOWN: return io.WantCaptureKeyboard;
        case SDL_TEXTINPUT: return io.WantTextInput;
        default: return false;  // releases always reach the game, so nothing stays held
    }
}

void ImGuiLayer::RunGuiPass() {
    if (!m_Started) {
        Engine::SendOnGUI();
        return;
    }
    // Both backends prepare the frame before ImGui::NewFrame, which reads the display size and
    // input they supply.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    Engine::SendOnGUI();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine
