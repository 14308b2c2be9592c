#pragma once

#include <vector>
#include "core/TweenAnimation/Feedback/BaseFeedback.h"
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/text/TextInfo.h"
#include "engine/ui/Text.h"

namespace core {

// Steps on a text label.
class TextFeedback : public BaseFeedback {
public:
    class TextFadeFeedback;
    class CharacterPopFeedback;
    class CharacterScaleFeedback;
    class CharacterScaleStraightFeedback;

    engine::Ref<engine::Text> target;  // the label
};

// Fades the label colour's alpha to alpha.
class TextFeedback::TextFadeFeedback : public TextFeedback {
public:
    engine::Tween Execute(float timeScale) override;

    engine::AnimationCurve ease;  // read from 0 to 1 over the tween
    float alpha = 1.0f;           // alpha at the end
};

// What both per-character pop-ins share: the label's quads read once per Execute, each character scaled
// about its centre by easeScale of its own delayed progress. Every vertex written lies inside the mesh.
class TextFeedback::CharacterPopFeedback : public TextFeedback {
public:
    engine::AnimationCurve ease;       // of the tween value from 0 to endValue
    engine::AnimationCurve easeScale;  // character scale over its own progress
    float durationScale = 1.0f;        // tween value over which one character grows
    float delayScale = 0.0f;           // tween value by which the last character starts later than the first
    float endValue = 1.0f;             // tween value at the end

protected:
    // Rebuilds the label's mesh now and measures every character (spaces too unless skipSpaces).
    bool Prepare(bool skipSpaces);
    // The scale of character i at tween value v.
    float ScaleAt(int i, float v) const;
    // Writes a character's four corners (bottom-left, top-left, top-right, bottom-right) into the mesh.
    void WriteQuad(std::vector<engine::Vector3>& mesh, int i, const engine::Vector3 (&corners)[4]) const;
    // Draws at value 0, moves the label to anchored (0, 0) and returns the tween that draws.
    engine::Tween Play(float timeScale);
    // Sets every character for tween value v and hands the mesh to the label.
    virtual void Draw(float v) = 0;

    engine::Text* mesh = nullptr;                          // the label whose mesh is drawn
    std::vector<engine::Vector3> vertices;                 // vertex positions as laid out
    std::vector<engine::TextCharacterInfo> characterInfo;  // code and first vertex of each character
    std::vector<engine::Vector3> center;                   // centre of each character
    std::vector<float> sizeX;                              // half width of each character
    std::vector<float> sizeY;                              // half height of each character
    int lenght = 0;                                        // character count
};

// Characters pop in along a half sine arc over the label, each turned so its bottom faces the focal point.
class TextFeedback::CharacterScaleFeedback : public TextFeedback::CharacterPopFeedback {
public:
    engine::Tween Execute(float timeScale) override;

    float amplitude = 0.0f;  // height of the arc's middle above its ends
    float angle = 0.0f;      // y of the focal point the characters' bottoms face

private:
    void Draw(float v) override;

    std::vector<engine::Vector3> directionUp;  // unit vector from each centre to the focal point
    engine::Quaternion Left;                   // -90 degrees about the view axis
    engine::Quaternion Right;                  // +90 degrees about the view axis
    engine::Quaternion Up;                     // 180 degrees about the view axis
};

// Characters pop in where they stand, upright; every character slot is drawn, spaces included.
class TextFeedback::CharacterScaleStraightFeedback : public TextFeedback::CharacterPopFeedback {
public:
    engine::Tween Execute(float timeScale) override;

private:
    void Draw(float v) override;
};

}  // namespace core
