/*
 * Checks materials as sets of colours and floats looked up by name, and that mesh renderers hold
 * them by value. The first test moves from absent names to set ones; the second changes a clone's
 * material and looks for the change in its template and its sibling.
 */
#include "platform/render/material.h"

#include <gtest/gtest.h>

#include "platform/core/app.h"
#include "platform/render/mesh_renderer.h"

namespace cb {

TEST(Material, NamedColoursAndFloats) {
  Material m(Material::kStandardShader, glm::vec4(0.2f, 0.4f, 0.6f, 1.f));
  EXPECT_TRUE(m.HasColor("_Color"));
  EXPECT_EQ(m.color(), glm::vec4(0.2f, 0.4f, 0.6f, 1.f));
  EXPECT_FALSE(m.HasColor("_OutlineColor"));
  // A missing colour reads as opaque white, so only HasColor or FindColor can tell it from one set
  // to white.
  EXPECT_EQ(m.GetColor("_OutlineColor"), glm::vec4(1.f));

  m.SetColor("_OutlineColor", glm::vec4(0, 0, 0, 1));
  m.SetColor("_OutlineColor", glm::vec4(1, 1, 1, 1));
  EXPECT_TRUE(m.HasColor("_OutlineColor"));
  EXPECT_EQ(m.GetColor("_OutlineColor"), glm::vec4(1, 1, 1, 1));

  // FindColor answers as HasColor and GetColor do, and its value follows a later change.
  ASSERT_NE(m.FindColor(Material::kOutlineColor), nullptr);
  EXPECT_EQ(*m.FindColor(Material::kOutlineColor), glm::vec4(1, 1, 1, 1));
  EXPECT_EQ(m.FindColor("_AccentColor"), nullptr);
  EXPECT_EQ(m.FindColor("_Outline"), nullptr) << "a prefix is not the name";
  m.SetColor(glm::vec4(0.1f, 0.2f, 0.3f, 1.f));
  EXPECT_EQ(*m.FindColor(Material::kColor), glm::vec4(0.1f, 0.2f, 0.3f, 1.f));

  EXPECT_FALSE(m.HasFloat("_Outline"));
  // A missing float reads as zero, again the same as one set to zero.
  EXPECT_EQ(m.GetFloat("_Outline"), 0.f);
  m.SetFloat("_Outline", 0.03f);
  EXPECT_EQ(m.GetFloat("_Outline"), 0.03f);
}

TEST(Material, CloneOwnsItsMaterials) {
  App app;
  GameObject* tree = app.CreateTemplate("tree");
  Material look;
  look.SetColor(Material::kOutlineColor, glm::vec4(0, 0, 0, 1));
  tree->AddComponent<MeshRenderer>("tree", look);

  GameObject* a = app.Clone(*tree, glm::vec3(0), glm::quat(1, 0, 0, 0));
  GameObject* b = app.Clone(*tree, glm::vec3(1, 0, 0), glm::quat(1, 0, 0, 0));
  // Only a's outline turns white. If clones shared materials with their template, the black
  // outlines expected of tree and b below would have turned white too.
  a->GetComponent<MeshRenderer>()->materials[0].SetColor(Material::kOutlineColor, glm::vec4(1));

  EXPECT_EQ(tree->GetComponent<MeshRenderer>()->materials[0].GetColor(Material::kOutlineColor), glm::vec4(0, 0, 0, 1));
  EXPECT_EQ(b->GetComponent<MeshRenderer>()->materials[0].GetColor(Material::kOutlineColor), glm::vec4(0, 0, 0, 1));
  EXPECT_EQ(a->GetComponent<MeshRenderer>()->mesh, "tree");
}

}  // namespace cb
