/*
 * Turns the callbacks that behaviours receive into plain strings in one shared list, so a test can
 * compare a whole sequence of steps at once. The recorders hold their Journal by reference and
 * append "Label.Step" lines to it, so the journal has to outlive them. Several recorders on one
 * journal interleave their lines in the order the engine called them.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/core/Behaviour.h"

// What the components of a test did, in order: "Label.Step".
struct Journal {
    std::vector<std::string> lines;

    void Add(std::string line) { lines.push_back(std::move(line)); }
    void Clear() { lines.clear(); }
    // Leaves the journal empty as it hands the lines over, so the next check sees only what was
    // added since.
    [[nodiscard]] std::vector<std::string> Take() { return std::exchange(lines, {}); }
    [[nodiscard]] bool Has(std::string_view line) const {
        for (const auto& entry : lines) {
            if (entry == line) {
                return true;
            }
        }
        return false;
    }
};

// A behaviour that writes every step it receives into a journal.
class Recorder : public engine::Behaviour {
public:
    Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    // Kept apart from the journal, so taking or clearing the lines does not reset it.
    int updates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        ++updates;
        Note("Update");
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Note("Quit"); }

    // With label "A" and step "Start" the journal gains "A.Start".
    void Note(std::string_view step) { journal_.Add(label_ + "." + std::string(step)); }

private:
    Journal& journal_;
    std::string label_;
};

// Records only its creation steps and Start/Update, so frame journals stay short.
class StartRecorder : public engine::Behaviour {
public:
    StartRecorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

protected:
    void Awake() override { journal_.Add(label_ + ".Awake"); }
    void OnEnable() override { journal_.Add(label_ + ".OnEnable"); }
    void Start() override { journal_.Add(label_ + ".Start"); }
    void Update() override { journal_.Add(label_ + ".Update"); }

private:
    Journal& journal_;
    std::string label_;
};
