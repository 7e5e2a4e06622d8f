/*
 * Checks a static cache that loads a text resource on the first request and answers later ones for
 * that name with the same pointer, even after the file has changed.
 */
#include "utils/balnith/FResources.h"

#include "config/TemporaryResources.h"

#include <gtest/gtest.h>

namespace {

using BalnithEngine::FResources;

TEST(FResourcesTest, AResourceIsLoadedOnceAndKeptByName) {
    // The cache outlives the test, so it is emptied at both ends.
    FResources::instances.clear();
    TemporaryResources resources;
    resources.write("Database/notes.txt", "first");

    const std::string* loaded = FResources::Instance("notes", "Database/notes");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(*loaded, "first");

    resources.write("Database/notes.txt", "changed");
    EXPECT_EQ(FResources::Instance("notes", "Database/notes"), loaded);
    EXPECT_EQ(*FResources::Instance("notes", "Database/notes"), "first");
    EXPECT_EQ(FResources::instances.size(), 1u);

    // A failed load leaves no entry behind.
    EXPECT_EQ(FResources::Instance("missing", "Database/missing"), nullptr);
    EXPECT_FALSE(FResources::instances.contains("missing"));
    FResources::instances.clear();
}

}  // namespace
