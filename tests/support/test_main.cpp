// The main of every test executable: the tests make their film players on
// the media back end the program itself chooses.

#include "platform/QtMediaBackend.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qel::preferFfmpegMediaBackend();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
