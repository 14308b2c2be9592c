/*
 * Keeps a renderer's material slots, its blocks per material index and its visible flag.
 * material() and materials() go through InstanceOf, which copies a shared material on first use
 * and keeps the copy in the slot. sharedMaterial() and sharedMaterials() make no copy, but answer
 * one that already exists. Enabling and disabling add and remove the renderer in RenderSystem,
 * whose list All() hands out.
 */
#include "engine/render/Renderer.h"

#include <string>

#include "engine/log/Debug.h"
#include "engine/render/RenderSystem.h"

namespace engine {

const std::vector<Renderer*>& Renderer::All() {
    return RenderSystem::renderers();
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int32_t materialIndex) {
    if (materialIndex < 0) {
        Debug::LogError("Renderer.SetPropertyBlock: material index " + std::to_string(materialIndex) +
                            " is negative",
                        this);
        return;
    }
    // An empty block is erased rather than stored, because HasPropertyBlock() counts any entry in
    // the map as a block that is set.
    if (block.isEmpty())
        m_MaterialPropertyBlocks.erase(materialIndex);
    else
        m_MaterialPropertyBlocks[materialIndex] = block;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& out, int32_t materialIndex) const {
    const auto found = m_MaterialPropertyBlocks.find(materialIndex);
    out = found != m_MaterialPropertyBlocks.end() ? found->second : MaterialPropertyBlock{};
}

Material* Renderer::sharedMaterial() const {
    if (m_Slots.empty()) return nullptr;
    const Slot& slot = m_Slots.front();
    return slot.instance ? slot.instance.get() : slot.shared.Get();
}

void Renderer::SetSharedMaterial(Material* material) {
    if (m_Slots.empty()) m_Slots.emplace_back();
    m_Slots.front().shared = material;
    m_Slots.front().instance.reset();
    m_Slots.front().sharedIsOwn = false;
}

std::vector<Material*> Renderer::sharedMaterials() const {
    std::vector<Material*> out;
    for (const Slot& slot : m_Slots) out.push_back(slot.instance ? slot.instance.get() : slot.shared.Get());
    return out;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& materials) {
    // Clearing before the resize gives each slot fresh defaults; a resize alone would leave old
    // copies and own flags in the slots that survive.
    m_Slots.clear();
    m_Slots.resize(materials.size());
    for (size_t i = 0; i < materials.size(); ++i) m_Slots[i].shared = materials[i];
}

void Renderer::SetMaterial(Material* material) {
    SetSharedMaterial(material);
    // Must follow SetSharedMaterial, which makes sure slot 0 exists and resets this flag to false.
    m_Slots.front().sharedIsOwn = true;
}

Material* Renderer::InstanceOf(Slot& slot) {
    if (slot.sharedIsOwn) return slot.shared.Get();
    if (!slot.instance) {
        const Material* shared = slot.shared.Get();
        // Nothing is stored for an empty slot, so a material set later is still copied on the next
        // call.
        if (!shared) return nullptr;
        slot.instance = Material::Instance(*shared);
    }
    return slot.instance.get();
}

Material* Renderer::material() {
    return m_Slots.empty() ? nullptr : InstanceOf(m_Slots.front());
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    for (Slot& slot : m_Slots) out.push_back(InstanceOf(slot));
    return out;
}

void Renderer::OnEnable() {
    RenderSystem::Add(this);
}

void Renderer::OnDisable() {
    RenderSystem::Remove(this);
    // Clears the flag directly, so disabling sends no OnBecameInvisible from here.
    m_Visible = false;
}

void Renderer::SetVisible(bool visible) {
    if (m_Visible == visible) return;
    // Set before the callbacks run, so a component that asks isVisible() inside one sees the new
    // state.
    m_Visible = visible;
    gameObject()->ForEachComponent([visible](Component& component) {
        if (visible) {
            component.OnBecameVisible();
        } else {
            component.OnBecameInvisible();
        }
    });
}

}  // namespace engine
