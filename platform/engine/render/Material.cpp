/*
 * Keeps the fixed table of known shaders and the property values set on materials and on property
 * blocks. A material points into that table and stores floats, colours and texture slots by name
 * in separate maps, so the same name may have a value in each. Setters accept any name, and
 * getters answer an unset one with a neutral value instead of an error. A property block stores
 * its values the same way but has no shader, and no scale or offset for its textures.
 */
#include "platform/engine/render/Material.h"

#include <algorithm>
#include <array>

#include "platform/engine/log/Debug.h"
#include "platform/engine/render/Texture2D.h"

namespace engine {
namespace {

// Built on the first call and kept until the program ends. Materials hold bare pointers into this
// array, so its entries must not move or be replaced.
const std::array<Shader, 4>& KnownShaders() {
    static const std::array<Shader, 4> shaders = {
        Shader{"UI/Default", {"_MainTex", "_Color"}},
        Shader{"Sprites/Default", {"_MainTex", "_Color"}},
        Shader{"Text/Distance Field", {"_MainTex", "_FaceColor", "_OutlineColor", "_OutlineWidth"}},
        Shader{"Transition",
               {"_Threshold", "_Cutoff", "_TranTex", "_PatternTex", "_FadeBorder", "_Negative", "_Color",
                "_UseColor"}},
    };
    return shaders;
}

// The maps compare with std::less<>, so a string_view finds its entry without a temporary string.
// The result is a copy and stays valid when the map changes.
template <class Map, class Value>
Value FindOr(const Map& map, std::string_view key, Value fallback) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : fallback;
}

}  // namespace

// The match is exact, including case.
const Shader* Shader::Find(std::string_view name) {
    const auto& shaders = KnownShaders();
    const auto found =
        std::find_if(shaders.begin(), shaders.end(), [&](const Shader& s) { return s.name == name; });
    return found != shaders.end() ? &*found : nullptr;
}

Material::Material(std::string_view shaderName, std::string name)
    : Object(std::move(name)), shader_(Shader::Find(shaderName)) {
    if (shader_ == nullptr) {
        Debug::LogError("Material: no shader is named '" + std::string(shaderName) +
                        "'; the default one is used");
        // This lookup succeeds because the default name is in the table. The shader pointer is
        // therefore never null, and HasProperty and GetShader rely on that.
        shader_ = Shader::Find(Shader::kDefault);
    }
}

// The copy has value maps of its own, but the textures in them are shared: setting another texture
// on the copy leaves this material alone, while painting into a shared texture shows in both.
std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(shader_->name, Name());
    copy->floats_ = floats_;
    copy->colors_ = colors_;
    copy->textures_ = textures_;
    return copy;
}

// Asks the shader's list, not the stored values. After SetFloat("_Foo", 1) on a "UI/Default"
// material this still says false for "_Foo", although GetFloat returns 1.
bool Material::HasProperty(std::string_view property) const {
    return std::find(shader_->properties.begin(), shader_->properties.end(), property) !=
           shader_->properties.end();
}

void Material::SetFloat(std::string_view property, float value) {
    floats_.insert_or_assign(std::string(property), value);
}

float Material::GetFloat(std::string_view property) const {
    return FindOr(floats_, property, 0.0f);
}

// Integers live in the float map, so SetInt and SetFloat on one name overwrite each other. A float
// holds whole numbers exactly up to 16777216; 16777217 comes back as 16777216.
void Material::SetInt(std::string_view property, int value) {
    SetFloat(property, static_cast<float>(value));
}

// Drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2. The stored value must fit in an
// int.
int Material::GetInt(std::string_view property) const {
    return static_cast<int>(GetFloat(property));
}

void Material::SetColor(std::string_view property, const Color& value) {
    colors_.insert_or_assign(std::string(property), value);
}

// White for an unset colour, which changes nothing when multiplied with a texture.
Color Material::GetColor(std::string_view property) const {
    return FindOr(colors_, property, Color::white);
}

// The slot is made on first use with scale one and offset zero. Texture, scale and offset can thus
// be set in any order, and setting one keeps the other two.
void Material::SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture) {
    textures_[std::string(property)].texture = std::move(texture);
}

// Null either when there is no slot or when only a scale or offset has been set on it.
std::shared_ptr<Texture2D> Material::GetTexture(std::string_view property) const {
    const auto found = textures_.find(property);
    return found != textures_.end() ? found->second.texture : nullptr;
}

void Material::SetTextureScale(std::string_view property, const Vector2& scale) {
    textures_[std::string(property)].scale = scale;
}

Vector2 Material::GetTextureScale(std::string_view property) const {
    const auto found = textures_.find(property);
    return found != textures_.end() ? found->second.scale : Vector2::one;
}

void Material::SetTextureOffset(std::string_view property, const Vector2& offset) {
    textures_[std::string(property)].offset = offset;
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    const auto found = textures_.find(property);
    return found != textures_.end() ? found->second.offset : Vector2::zero;
}

void MaterialPropertyBlock::SetFloat(std::string_view property, float value) {
    floats_.insert_or_assign(std::string(property), value);
}

float MaterialPropertyBlock::GetFloat(std::string_view property) const {
    return FindOr(floats_, property, 0.0f);
}

void MaterialPropertyBlock::SetColor(std::string_view property, const Color& value) {
    colors_.insert_or_assign(std::string(property), value);
}

Color MaterialPropertyBlock::GetColor(std::string_view property) const {
    return FindOr(colors_, property, Color::white);
}

// Tells an unset colour from one set to white, which GetColor cannot do.
bool MaterialPropertyBlock::HasColor(std::string_view property) const {
    return colors_.find(property) != colors_.end();
}

void MaterialPropertyBlock::SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture) {
    textures_.insert_or_assign(std::string(property), std::move(texture));
}

std::shared_ptr<Texture2D> MaterialPropertyBlock::GetTexture(std::string_view property) const {
    // The fallback is spelled out as a shared_ptr because its type decides what FindOr returns; a
    // bare nullptr would not fit.
    return FindOr(textures_, property, std::shared_ptr<Texture2D>{});
}

void MaterialPropertyBlock::Clear() {
    floats_.clear();
    colors_.clear();
    textures_.clear();
}

}  // namespace engine
