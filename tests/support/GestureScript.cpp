#include "tests/support/GestureScript.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

Gesture ReadStep(std::istringstream& words, const std::string& verb) {
    Gesture step{};
    if (verb == "seed") {
        step.kind = Gesture::Kind::Seed;
        if (!(words >> step.seed)) {
            throw std::runtime_error("seed wants a number");
        }
    } else if (verb == "choose") {
        step.kind = Gesture::Kind::Choose;
        std::string path;
        std::getline(words >> std::ws, path);
        path.erase(path.find_last_not_of(" \t\r") + 1);
        const auto slash = path.find('/');
        if (slash == std::string::npos || slash == 0 || slash + 1 == path.size()) {
            throw std::runtime_error("choose wants Menu/Item");
        }
        step.menu = path.substr(0, slash);
        step.item = path.substr(slash + 1);
        return step;
    } else if (verb == "press" || verb == "release") {
        step.kind = verb == "press" ? Gesture::Kind::Press : Gesture::Kind::Release;
        std::string button;
        if (!(words >> button >> step.x >> step.y) || (button != "left" && button != "right")) {
            throw std::runtime_error(verb + " wants left or right, then X and Y");
        }
        step.rightButton = button == "right";
    } else if (verb == "snapshot") {
        step.kind = Gesture::Kind::Snapshot;
        if (!(words >> step.name)) {
            throw std::runtime_error("snapshot wants a name");
        }
    } else {
        throw std::runtime_error("no such step: " + verb);
    }
    std::string extra;
    if (words >> extra) {
        throw std::runtime_error("more than " + verb + " takes: " + extra);
    }
    return step;
}

}  // namespace

std::vector<Gesture> ReadGestureScript(std::istream& script) {
    std::vector<Gesture> steps;
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string verb;
        if (!(words >> verb)) {
            continue;
        }
        try {
            steps.push_back(ReadStep(words, verb));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
        }
    }
    return steps;
}

std::vector<Gesture> ReadGestureScriptFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error("cannot read " + path);
    }
    return ReadGestureScript(file);
}
