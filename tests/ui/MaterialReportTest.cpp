/*
 * Loads a one-triangle mesh whose material library is missing or empty, and checks that the mesh
 * comes out without materials and that the server receives one error report with the matching
 * detail.
 */
#include <gmock/gmock.h>

#include "game/ui/graphics/GraphicManager.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

class MaterialReport : public support::StageTest {
protected:
    MaterialReport() {
        game.expectErrorReport("WaveFrontObjMaterial::LoadMaterialFromFile");
        fileUtils().addSearchPath(folder);
        fileUtils().write(folder + "rock.obj", "mtllib rock.mtl\nv 0 0 0\nvn 0 0 1\nusemtl stone\nf 1//1 1//1 1//1\n");
    }

    /// Loads the mesh, which must come out empty, and answers the detail of the one report that the server gets.
    std::string reportedDetail() {
        EXPECT_EQ(GraphicManager::GetInstance()->CreateWaveFrontObj("rock.obj")->GetMaterialCount(), 0u);
        game.settle();
        const auto reports = game.server().requests("backdoor/save_app_error/");
        EXPECT_EQ(reports.size(), 1u);
        return reports.at(0).parameters["json"].text();
    }

    // Initialised before the constructor's body runs, although declared below it, so the body can
    // already use the path.
    const std::string folder = fileUtils().getWritablePath() + "models/";
};

TEST_F(MaterialReport, AMissingLibraryIsReported) {
    game.expectMissing("rock.mtl");
    EXPECT_EQ(reportedDetail(), "マテリアル読み込みエラー [rock.mtl]");
}

TEST_F(MaterialReport, ALibraryWithoutMaterialsIsReported) {
    // Kd sets a colour for the material opened by a preceding newmtl line; with no such line the
    // file is readable but defines nothing.
    fileUtils().write(folder + "rock.mtl", "Kd 1 1 1\n");
    EXPECT_EQ(reportedDetail(), "No material found.[rock.mtl]");
}

}  // namespace
