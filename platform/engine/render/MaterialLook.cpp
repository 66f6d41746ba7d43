/*
 * Turns a transition material into a plain texture that the front end can draw without knowing the
 * shader. The material's values are read and compared with those of its last cover; only a
 * difference leads to a new bake, which decides pixel by pixel between cover colour and clear. The
 * item then gets the cover as its texture, and its vertices are adjusted to match. Items with
 * other shaders pass through unchanged.
 */
#include "platform/engine/render/MaterialLook.h"

#include <map>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Texture2D.h"

namespace engine {
namespace {

// The last cover baked for each material, so that an unchanged transition is one texture the front end
// keeps rather than a new one every frame.
struct BakedCovers {
    // The inputs of a bake beside its result. A cover is reused only while threshold, negative,
    // colour, source and source version all match.
    struct Cover {
        float threshold;
        bool negative;
        Color color;
        // Compared by address only and never read through, so the cache does not keep the source
        // alive.
        const Texture2D* source;
        std::uint64_t sourceVersion;
        std::shared_ptr<Texture2D> texture;
        // Expires with the material, which lets BakeTransition drop the entry without owning the
        // material.
        std::weak_ptr<const void> materialLifetime;
    };
    std::map<std::int32_t, Cover> byMaterial;
};

std::shared_ptr<Texture2D> Bake(float threshold, bool negative, const Color& cover,
                                const std::shared_ptr<Texture2D>& source, const std::string& name) {
    // Without a source one pixel is enough, as every point has the same value, 0.5: the cover is
    // complete for thresholds above 0.5 and clear up to and including it.
    auto baked = std::make_shared<Texture2D>(source ? source->Width() : 1, source ? source->Height() : 1,
                                             name + " cover");
    Color32 covered = cover;
    // The cover is opaque whatever alpha the colour has; fading comes from the vertices' alpha.
    covered.a = 255;
    for (int y = 0; y < baked->Height(); ++y) {
        for (int x = 0; x < baked->Width(); ++x) {
            float value = source ? static_cast<float>(source->GetPixel32(x, y).r) / 255.0f : 0.5f;
            value = negative ? 1.0f - value : value;
            // A red of 102 gives 0.4, covered at threshold 0.5; turned over it is 0.6 and stays
            // clear. The test for 1 is needed because a value of 1.0 is not below 1 and would
            // leave holes in a full cover.
            const bool isCovered = threshold >= 1.0f || (threshold > 0.0f && value < threshold);
            baked->SetPixel(x, y, isCovered ? covered : Color32{0, 0, 0, 0});
        }
    }
    return baked;
}

std::shared_ptr<Texture2D> BakeTransition(const Material& material) {
    const float threshold = material.GetFloat("_Threshold");
    const bool negative = material.GetFloat("_Negative") != 0.0f;
    const Color cover = material.GetFloat("_UseColor") != 0.0f ? material.GetColor("_Color") : Color::black;
    const std::shared_ptr<Texture2D> source = material.GetTexture("_TranTex");
    auto& covers = PerRun<BakedCovers>().byMaterial;
    // Done before the lookup, so a cover found below belongs to a living material and the map does
    // not grow with destroyed ones.
    std::erase_if(covers, [](const auto& entry) { return entry.second.materialLifetime.expired(); });
    const std::uint64_t version = source ? source->Version() : 0;
    if (const auto found = covers.find(material.GetInstanceID()); found != covers.end()) {
        const BakedCovers::Cover& kept = found->second;
        if (kept.threshold == threshold && kept.negative == negative && kept.color == cover &&
            kept.source == source.get() && kept.sourceVersion == version) {
            return kept.texture;
        }
    }
    auto texture = Bake(threshold, negative, cover, source, material.Name());
    // Replaces the material's previous cover; items that still hold the old texture keep it alive
    // themselves.
    covers.insert_or_assign(
        material.GetInstanceID(),
        BakedCovers::Cover{threshold, negative, cover, source.get(), version, texture, material.Lifetime()});
    return texture;
}

}  // namespace

void ApplyMaterialLook(const Material& material, DrawItem& item) {
    if (material.GetShader().name != Shader::kTransition) {
        return;
    }
    item.texture = BakeTransition(material);
    const Vector2 scale = material.GetTextureScale("_TranTex");
    const Vector2 offset = material.GetTextureOffset("_TranTex");
    for (DrawVertex& vertex : item.vertices) {
        // With scale 2 and offset 0.25, a coordinate of 0.5 becomes 1.25.
        vertex.uv = Vector2::Scale(vertex.uv, scale) + offset;
        // White keeps the vertex colour from tinting the cover, while the kept alpha still lets
        // the item fade.
        vertex.color = Color32{255, 255, 255, vertex.color.a};
    }
}

}  // namespace engine
