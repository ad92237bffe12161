/*
 * Registers the component types of heroes, monsters, skills and bullets under the names that
 * content uses. RegisterCombatantTypes is the way in from other files; it calls four helpers with
 * internal linkage, one for each group. A new type takes one Register line in its group and needs
 * its header included above, since the class serves as a template argument.
 */
#include "app/ComponentTypes.h"

#include "combatants/ModelRelay.h"
#include "combatants/bullets/BaseBullet.h"
#include "combatants/bullets/BulletCtrl.h"
#include "combatants/bullets/ChainEff.h"
#include "combatants/bullets/HeroBullet.h"
#include "combatants/bullets/MonsterBullet.h"
#include "combatants/heroes/FadeIn.h"
#include "combatants/heroes/HeroBlur.h"
#include "combatants/heroes/HeroSilhouette.h"
#include "combatants/heroes/JobAICtrls.h"
#include "combatants/heroes/archer/Archer.h"
#include "combatants/heroes/archer/ArcherCtrl.h"
#include "combatants/heroes/assassin/Assassin.h"
#include "combatants/heroes/assassin/AssassinCtrl.h"
#include "combatants/heroes/warrior/Warrior.h"
#include "combatants/heroes/warrior/WarriorCtrl.h"
#include "combatants/heroes/wizard/Wizard.h"
#include "combatants/heroes/wizard/WizardCtrl.h"
#include "combatants/monsters/MonsterSkill.h"
#include "combatants/monsters/controllers/ChasingCtrl.h"
#include "combatants/monsters/controllers/MobCtrl01_Archer.h"
#include "combatants/monsters/controllers/MobCtrl01_Warrior.h"
#include "combatants/monsters/controllers/MobCtrl02_Warrior.h"
#include "combatants/monsters/controllers/MobCtrl03_Warrior.h"
#include "combatants/monsters/controllers/MobCtrl04_Warrior.h"
#include "combatants/monsters/controllers/MonCtrl08_Warrior.h"
#include "combatants/monsters/kinds/Mob01_Archer.h"
#include "combatants/monsters/kinds/Mob01_Warrior.h"
#include "combatants/monsters/kinds/Mob02_Warrior.h"
#include "combatants/monsters/kinds/Mob03_Warrior.h"
#include "combatants/monsters/kinds/Mob04_Warrior.h"
#include "combatants/monsters/kinds/Mon08_Warrior.h"
#include "engine/scene/Type.h"

namespace Quoril {
namespace {

using Engine::Register;

// JobHero, HeroFBX and the AI controllers have no header of their own name above; their
// declarations arrive through the other includes.
void RegisterHeroes() {
    Register<JobHero>("JobHero");
    Register<Warrior>("Warrior");
    Register<Archer>("Archer");
    Register<Wizard>("Wizard");
    Register<Assassin>("Assassin");
    Register<HeroFBX>("HeroFBX");
    Register<HeroBlur>("HeroBlur");
    Register<FadeIn>("FadeIn");
    Register<HeroSilhouette>("HeroSilhouette");
    Register<WarriorCtrl>("WarriorCtrl");
    Register<ArcherCtrl>("ArcherCtrl");
    Register<WizardCtrl>("WizardCtrl");
    Register<AssassinCtrl>("AssassinCtrl");
    Register<HeroAICtrl>("HeroAICtrl");
    Register<WarriorAICtrl>("WarriorAICtrl");
    // The spelling varies between AICtrl and AiCtrl, in the class names and so in the strings.
    // Content has to match each as written: ArcherAiCtrl, but WizardAICtrl.
    Register<ArcherAiCtrl>("ArcherAiCtrl");
    Register<WizardAICtrl>("WizardAICtrl");
    Register<AssassinAICtrl>("AssassinAICtrl");
    Register<SpawnWarriorAiCtrl>("SpawnWarriorAiCtrl");
    Register<SpawnArcherAiCtrl>("SpawnArcherAiCtrl");
    Register<SpawnWizardAiCtrl>("SpawnWizardAiCtrl");
    Register<SpawnAssassinAiCtrl>("SpawnAssassinAiCtrl");
}

// Fighters and their controllers are separate components, so a new monster kind with its own
// controller takes two lines, as Mob02_Warrior and MobCtrl02_Warrior do.
void RegisterMonsters() {
    Register<FightingMonster>("FightingMonster");
    Register<Mob01_Archer>("Mob01_Archer");
    Register<Mob01_Warrior>("Mob01_Warrior");
    Register<Mob02_Warrior>("Mob02_Warrior");
    Register<Mob03_Warrior>("Mob03_Warrior");
    Register<Mob04_Warrior>("Mob04_Warrior");
    // The prefix changes from Mob to Mon at number 08, and the controller follows suit with
    // MonCtrl08_Warrior.
    Register<Mon08_Warrior>("Mon08_Warrior");
    Register<MonsterFBX>("MonsterFBX");
    Register<MobCtrl01_Archer>("MobCtrl01_Archer");
    Register<MobCtrl01_Warrior>("MobCtrl01_Warrior");
    Register<MobCtrl02_Warrior>("MobCtrl02_Warrior");
    Register<MobCtrl03_Warrior>("MobCtrl03_Warrior");
    Register<MobCtrl04_Warrior>("MobCtrl04_Warrior");
    Register<MonCtrl08_Warrior>("MonCtrl08_Warrior");
}

// MonsterSkill is the one skill here with an include of its own name; the others are declared in
// headers that the includes bring in.
void RegisterSkills() {
    Register<MonsterSkill>("MonsterSkill");
    Register<ContactSkill>("ContactSkill");
    Register<RangeAttackSkill>("RangeAttackSkill");
    Register<RushAttackSkill>("RushAttackSkill");
    Register<BulletSkill>("BulletSkill");
    Register<ShootBulletSkill>("ShootBulletSkill");
    Register<DropBulletSkill>("DropBulletSkill");
    Register<MonSpawnSkill>("MonSpawnSkill");
    Register<RepeatAttackSkill>("RepeatAttackSkill");
    Register<RotRepeatAttackSkill>("RotRepeatAttackSkill");
    Register<ArrowShowerSkill>("ArrowShowerSkill");
}

// The five classes match the five headers included from combatants/bullets, one to one.
void RegisterBullets() {
    Register<BaseBullet>("BaseBullet");
    Register<HeroBullet>("HeroBullet");
    Register<MonsterBullet>("MonsterBullet");
    Register<BulletCtrl>("BulletCtrl");
    Register<ChainEff>("ChainEff");
}

} // namespace

void RegisterCombatantTypes() {
    // Registered directly, as it stands outside the four groups.
    Register<ModelRelay>("ModelRelay");
    RegisterHeroes();
    RegisterMonsters();
    RegisterSkills();
    RegisterBullets();
}

} // namespace Quoril
