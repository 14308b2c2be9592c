#pragma once

struct SDL_Window;
union SDL_Event;

namespace engine {

// Dear ImGui over the window, drawn after the canvases: each frame runs the engine's OnGUI pass
// between the ImGui frame's start and its draw, so components build immediate-mode windows there.
class ImGuiLayer {
public:
    ImGuiLayer() = default;
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    bool Init(SDL_Window* window, void* glContext);
    void Shutdown();
    // Passes an event on; true when an ImGui window takes it, so the game should not see it.
    bool Handle(const SDL_Event& event);
    // Starts an ImGui frame, runs OnGUI on every component and draws the result.
    void RunGuiPass();

private:
    bool m_Started = false;  // context and backends are live
};

}  // namespace engine
