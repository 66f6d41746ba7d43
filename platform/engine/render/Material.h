#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Object.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

namespace engine {

class Texture2D;

// A drawing program by name and the properties it reads. The engine knows a few: "UI/Default" and
// "Sprites/Default" (texture times colour) and "Transition", which covers the screen where its
// transition texture is below "_Threshold" (0 shows everything, 1 covers everything).
struct Shader {
    std::string name;
    std::vector<std::string> properties;

    // None for a name the engine does not know.
    [[nodiscard]] static const Shader* Find(std::string_view name);
    static constexpr std::string_view kDefault = "UI/Default";
    static constexpr std::string_view kTransition = "Transition";
};

// A shader with values for its properties. Values may be set for any name; HasProperty says whether the
// shader reads it. A texture property has its own scale and offset.
class Material final : public Object {
public:
    // An unknown shader name logs an error and takes the default shader.
    explicit Material(std::string_view shaderName = Shader::kDefault, std::string name = {});
    [[nodiscard]] std::shared_ptr<Material> Clone() const;

    [[nodiscard]] const Shader& GetShader() const noexcept { return *shader_; }
    [[nodiscard]] bool HasProperty(std::string_view property) const;

    void SetFloat(std::string_view property, float value);
    [[nodiscard]] float GetFloat(std::string_view property) const;
    void SetInt(std::string_view property, int value);
    [[nodiscard]] int GetInt(std::string_view property) const;
    void SetColor(std::string_view property, const Color& value);
    [[nodiscard]] Color GetColor(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture);
    [[nodiscard]] std::shared_ptr<Texture2D> GetTexture(std::string_view property) const;
    void SetTextureScale(std::string_view property, const Vector2& scale);
    [[nodiscard]] Vector2 GetTextureScale(std::string_view property) const;
    void SetTextureOffset(std::string_view property, const Vector2& offset);
    [[nodiscard]] Vector2 GetTextureOffset(std::string_view property) const;

    // "_Color" and "_MainTex".
    [[nodiscard]] Color MainColor() const { return GetColor("_Color"); }
    [[nodiscard]] std::shared_ptr<Texture2D> MainTexture() const { return GetTexture("_MainTex"); }

private:
    struct TextureSlot {
        std::shared_ptr<Texture2D> texture;
        Vector2 scale = Vector2::one;
        Vector2 offset = Vector2::zero;
    };

    const Shader* shader_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, TextureSlot, std::less<>> textures_;
};

// Values that one renderer lays over its shared material, so a shared material need not be copied.
class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view property, float value);
    [[nodiscard]] float GetFloat(std::string_view property) const;
    void SetColor(std::string_view property, const Color& value);
    [[nodiscard]] Color GetColor(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture);
    [[nodiscard]] std::shared_ptr<Texture2D> GetTexture(std::string_view property) const;
    [[nodiscard]] bool HasColor(std::string_view property) const;
    [[nodiscard]] bool IsEmpty() const noexcept {
        return floats_.empty() && colors_.empty() && textures_.empty();
    }
    void Clear();

private:
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures_;
};

}  // namespace engine
