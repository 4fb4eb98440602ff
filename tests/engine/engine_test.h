// An engine over a folder of templates that each test writes for itself.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/core/files.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace quorbly {

// Writes a stylesheet into an assets folder and hands that folder to an engine, so tests load real
// files. build() saves a test's XML as a template there and instantiates it under the scene root,
// which puts file reading and parsing under test too.
class TestAssets {
public:
    TestAssets() {
        write("Styles/test.xml", R"(<Styles>
            <Layer name="Back"/><Layer name="Front"/>
            <Color name="red" value="#ff0000"/>
            <Style name="box" size="100" color="red"><Text id="caption" if="$label" text="$label"/></Style>
            <Style name="wide" style="box" width="300"/>
        </Styles>)");
    }

    void write(const std::string& path, std::string_view text) const {
        if (!writeFile(assets() / path, text)) throw std::runtime_error("cannot write " + path);
    }
    [[nodiscard]] std::filesystem::path assets() const { return folder_.path() / "assets"; }

private:
    TempFolder folder_;
};

// TestAssets must stay ahead of EngineFixture: bases are constructed in this order, and the engine
// receives assets() with the stylesheet already written.
struct EngineTest : testing::Test, TestAssets, EngineFixture {
    EngineTest() : EngineFixture(assets()) {}

    Node& build(std::string_view xml) {
        // The counter gives t0, t1 and so on, so a second build in one test does not overwrite the
        // first template.
        const std::string name = fmt::format("t{}", templates++);
        write("Templates/" + name + ".xml", xml);
        return engine.stage().sceneRoot().instantiate(name);
    }

    int templates = 0;
    Tracked listener;
};

}  // namespace quorbly
