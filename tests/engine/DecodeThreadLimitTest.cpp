// Under a limit on threads the decoding workers cannot be made: that once ended the
// run with an uncaught std::system_error. The pictures are then decoded on the game
// thread when drawn.

#include "SdlDrawFixture.h"
#include "support/ChildProcess.h"

#include <sys/resource.h>

namespace sdltest {
namespace {

class DecodeThreadLimit : public SdlDrawFixture {};

TEST_F(DecodeThreadLimit, PicturesAreDecodedOnTheGameThreadWhenNoWorkerCanBeMade) {
    writeFlatPng("red.png", 64, 64, kRed);
    engine::Sprite* sprite = scene_->addChild(engine::Sprite::create("red.png"));
    sprite->setPosition({100, 100});
    namespace fs = std::filesystem;
    fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(folder_ + "/red.png", fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    EXPECT_EQ(testsupport::asUnprivilegedUser([&]() -> std::string {
                  const rlimit none{0, 0};  // below what this user runs already: no new thread
                  if (::setrlimit(RLIMIT_NPROC, &none) != 0) return "no process limit";
                  renderer_->decodeAhead(2);
                  if (renderer_->decodesAhead()) return "decode workers were made under the limit";
                  director().step(1.0 / 60);
                  if (!colorAt(renderer_->readOutput(), {100, 100}, kRed)) return "the picture was not drawn";
                  return {};
              }),
              "");
}

}  // namespace
}  // namespace sdltest
