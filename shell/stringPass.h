/*
 * Holds sprite folder paths as compile-time string constants, the studio's under
 * Sprites/MakingScene first and the dressing room's under Sprites/ClothScene after them. Each path
 * with text in it is relative, uses forward slashes and has no slash at its end, so code that
 * joins a file name has to add one. The views point at string literals, so they stay valid for the
 * whole run.
 */
#pragma once
// An older copy of the catalogue's paths, kept for reference only: nothing reads it, and where it
// differs from MakingMgr (the studio background folder, cloth folders without the item number,
// the separate dressing-room background folders) MakingMgr is the one in force.
#include <string_view>

// Static constexpr members are implicitly inline, so several source files can include this header
// without a duplicate definition, and no object is needed to read a path.
struct stringPass {
  static constexpr std::string_view _ToolPath = "Sprites/MakingScene/MenuHolder/ShowerTool";
  static constexpr std::string_view _SkinPath = "Sprites/MakingScene/Skin";
  static constexpr std::string_view _MaksPath = "";
  static constexpr std::string_view _LensPath = "Sprites/MakingScene/FaceHolder/EyeLensColor";
  static constexpr std::string_view _EyePath = "Sprites/MakingScene/FaceHolder/EyeLens";
  static constexpr std::string_view _BGPath = "Sprites/MakingScene/BackGround";
  static constexpr std::string_view _HairPaht = "Sprites/MakingScene/noluHair";
  static constexpr std::string_view _UsingEyeShadowColor = "Sprites/MakingScene/FaceHolder/EyeShadowColor";
  static constexpr std::string_view _EyeShadowPath = "Sprites/MakingScene/FaceHolder/EyeShadow";
  static constexpr std::string_view _LipStickColor = "Sprites/MakingScene/FaceHolder/LipsColor";
  static constexpr std::string_view _LipStick = "Sprites/MakingScene/FaceHolder/Lips";
  static constexpr std::string_view _CheekPath = "Sprites/MakingScene/FaceHolder/Cheek";
  static constexpr std::string_view _CheekColorPath = "Sprites/MakingScene/FaceHolder/CheekColor";
  static constexpr std::string_view _EyeBrowPath = "Sprites/MakingScene/FaceHolder/EyeBrow";
  static constexpr std::string_view _EyeBrowColorPath = "Sprites/MakingScene/FaceHolder/EyeBrowColor";
  // Two hair folders sit under FaceHolder, Hair here and HairColor on the next line. _HairPaht
  // names a third one, directly under MakingScene.
  static constexpr std::string_view _HairColorPath = "Sprites/MakingScene/FaceHolder/Hair";
  static constexpr std::string_view _HairColorSelectorPath = "Sprites/MakingScene/FaceHolder/HairColor";
  static constexpr std::string_view _ClothSceneMenuIcon_NS = "Sprites/ClothScene/MenuIcon";
  static constexpr std::string_view _ClothSceneMenuIcon_S = "Sprites/ClothScene/MenuIconSelect";
  static constexpr std::string_view _FullSkin = "Sprites/ClothScene/FullSkin";

  // The last segment is shared with the icon block below: Cloth/3_Dress pairs with Icon/3_Dress.
  // Renaming a folder on one side breaks that pairing.
  static constexpr std::string_view _1_Shirts_F = "Sprites/ClothScene/Cloth/1_Shirts";
  static constexpr std::string_view _2_Pants_F = "Sprites/ClothScene/Cloth/2_Pants";
  static constexpr std::string_view _3_Dress_F = "Sprites/ClothScene/Cloth/3_Dress";
  static constexpr std::string_view _4_Hat_F = "Sprites/ClothScene/Cloth/4_Hat";
  static constexpr std::string_view _5_Earring_F = "Sprites/ClothScene/Cloth/5_Earring";
  static constexpr std::string_view _6_Glass_F = "Sprites/ClothScene/Cloth/6_Glass";
  static constexpr std::string_view _7_Armring_F = "Sprites/ClothScene/Cloth/7_Armring";
  static constexpr std::string_view _8_Neckless_F = "Sprites/ClothScene/Cloth/8_Neckless";
  static constexpr std::string_view _9_Shose_F = "Sprites/ClothScene/Cloth/9_Shose";
  static constexpr std::string_view _10_OtherHat_F = "Sprites/ClothScene/Cloth/10_Other";
  static constexpr std::string_view _11_Pet_F = "Sprites/ClothScene/Cloth/11_Pet";
  // Go by the string for these two, not by the number in the member's name: _13_AllA_F holds
  // folder 12_AllinOneA and _12_AllB_F holds 13_AllinOneB.
  static constexpr std::string_view _13_AllA_F = "Sprites/ClothScene/Cloth/12_AllinOneA";
  static constexpr std::string_view _12_AllB_F = "Sprites/ClothScene/Cloth/13_AllinOneB";

  // Same thirteen segments in the same order as the clothing block, with Icon in place of Cloth.
  // The last two members carry the same swapped numbers as their clothing partners.
  static constexpr std::string_view _1_IconShirts = "Sprites/ClothScene/Icon/1_Shirts";
  static constexpr std::string_view _2_IconPants = "Sprites/ClothScene/Icon/2_Pants";
  static constexpr std::string_view _3_IconDress = "Sprites/ClothScene/Icon/3_Dress";
  static constexpr std::string_view _4_Iconhat = "Sprites/ClothScene/Icon/4_Hat";
  static constexpr std::string_view _5_IconEarring = "Sprites/ClothScene/Icon/5_Earring";
  static constexpr std::string_view _6_IconGlass = "Sprites/ClothScene/Icon/6_Glass";
  static constexpr std::string_view _7_IconArmring = "Sprites/ClothScene/Icon/7_Armring";
  static constexpr std::string_view _8_IconNeckless = "Sprites/ClothScene/Icon/8_Neckless";
  static constexpr std::string_view _9_IconShose = "Sprites/ClothScene/Icon/9_Shose";
  static constexpr std::string_view _10Icon_OtherHat = "Sprites/ClothScene/Icon/10_Other";
  static constexpr std::string_view _11_IconPet = "Sprites/ClothScene/Icon/11_Pet";
  static constexpr std::string_view _13_IconAllA = "Sprites/ClothScene/Icon/12_AllinOneA";
  static constexpr std::string_view _12_IconAllB = "Sprites/ClothScene/Icon/13_AllinOneB";

  // The background folder and its icon folder lie beside Cloth and Icon, not inside them, so they
  // have no category number.
  static constexpr std::string_view _ClothBGPath = "Sprites/ClothScene/BackGround";
  static constexpr std::string_view _ClothBGIconPath = "Sprites/ClothScene/BGIcon";
};
