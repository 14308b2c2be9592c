#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

// Base of everything drawn. Shared materials are assets used by many renderers; material() makes
// this renderer's own copy on first access and uses it from then on.
class Renderer : public Component {
public:
    // Enabled renderers on active objects, in the order they were enabled.
    static const std::vector<Renderer*>& All();

    // The first shared material, or none.
    Material* sharedMaterial() const;
    // Replaces the first shared material (and drops this renderer's copy of it).
    void SetSharedMaterial(Material* material);
    std::vector<Material*> sharedMaterials() const;
    void SetSharedMaterials(const std::vector<Material*>& materials);
    // This renderer's own copy of the first material, made from the shared one on first access;
    // none when there is no material.
    Material* material();
    // Uses a material as this renderer's own: material() answers it as is, without a copy.
    void SetMaterial(Material* material);
    // Own copies of every material, made on first access.
    std::vector<Material*> materials();

    // Values drawn over this renderer's materials without copying them; an empty block clears.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { m_PropertyBlock = block; }
    // Copies the renderer's block into out.
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = m_PropertyBlock; }
    // Any block is set, for the whole renderer or for one material.
    bool HasPropertyBlock() const { return !m_PropertyBlock.isEmpty() || !m_MaterialPropertyBlocks.empty(); }
    // Values drawn over the material at materialIndex only, above the renderer's block; an empty block
    // clears. A negative index logs an error and changes nothing.
    void SetPropertyBlock(const MaterialPropertyBlock& block, int32_t materialIndex);
    // Copies the block of one material into out (empty when none is set).
    void GetPropertyBlock(MaterialPropertyBlock& out, int32_t materialIndex) const;

    int32_t sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int32_t order) { m_SortingOrder = order; }
    int32_t sortingLayerID() const { return m_SortingLayerID; }
    void SetSortingLayerID(int32_t id) { m_SortingLayerID = id; }
    // Seen by an enabled camera in the last render pass.
    bool isVisible() const { return m_Visible; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    struct Slot {
        Ref<Material> shared;                // the asset
        std::unique_ptr<Material> instance;  // own copy, once asked for
        bool sharedIsOwn = false;            // set through SetMaterial: used as is, never copied
    };
    Material* InstanceOf(Slot& slot);
    void SetVisible(bool visible);

    MaterialPropertyBlock m_PropertyBlock;                              // per-renderer overrides
    std::map<int32_t, MaterialPropertyBlock> m_MaterialPropertyBlocks;  // per-material overrides by index
    std::vector<Slot> m_Slots;                                          // material slots
    int32_t m_SortingOrder = 0;                                         // order within the sorting layer
    int32_t m_SortingLayerID = 0;                                       // sorting layer
    bool m_Visible = false;                                             // seen in the last render pass
};

}  // namespace engine
