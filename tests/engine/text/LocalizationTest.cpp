/*
 * Checks translated labels and language choice against two small tables that the fixture writes
 * before a test body runs. The Russian table lacks "t.rare" and names its parameters in the other
 * order, and the expectations build on both. Tests that change content or options call Restart
 * before they look at the outcome.
 */
#include "engine/text/Localization.h"

#include "engine/ui/widgets/Localize.h"
#include "engine/ui/widgets/Text.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::Contains;
using testing::HasSubstr;

class LocalizationTest : public EngineTest {
protected:
    LocalizationTest() {
        WriteContent("Texts/en/Sample.data.json",
                     R"({"t.found": "{[WHO]} has {[N]}", "t.elf": "Elf", "t.rare": "Rare"})");
        WriteContent("Texts/ru/Sample.data.json", R"({"t.found": "{[N]} у: {[WHO]}", "t.elf": "Эльф"})");
    }
};

TEST_F(LocalizationTest, ALabelFollowsItsParametersAndTheLanguage) {
    Node& label = Spawn(R"({"components": {"Text": {}, "Localize": {"term": "t.found"}, "LocalizeParams": {}}})");
    label.Get<LocalizeParams>()->SetTerm("WHO", "t.elf");
    // SetTerm has its argument translated while SetValue shows it as given, so the same "t.elf"
    // reads "Elf" for WHO and stays "t.elf" for N.
    label.Get<LocalizeParams>()->SetValue("N", "t.elf");
    EXPECT_EQ(label.Get<Text>()->GetText(), "Elf has t.elf");

    // The label is hidden first, so the Russian text below proves that inactive labels follow a
    // change of language too.
    label.SetActive(false);
    ASSERT_TRUE(Localization::SetLanguage("ru"));
    EXPECT_EQ(label.Get<Text>()->GetText(), "t.elf у: Эльф");
    EXPECT_EQ(Localization::Translate("t.rare"), "Rare");
    EXPECT_EQ(Localization::Translate("t.unknown"), "t.unknown");
}

TEST_F(LocalizationTest, TheChoiceIsKeptAndAnOptionOverridesItForOneRun) {
    EXPECT_FALSE(Localization::SetLanguage("xx"));
    Localization::SetLanguage("ru");
    // The order matters: the empty option comes after "en" and must still find "ru", which shows
    // that an option does not overwrite the kept choice.
    for (const auto& [option, language] : {std::pair{"en", "en"}, {"", "ru"}}) {
        m_Options.language = option;
        Restart();
        EXPECT_EQ(Localization::Language(), language);
    }
    m_Options.language = "xx";
    EXPECT_THAT(FailureOf([this] { Restart(); }), HasSubstr("en, ru"));
}

TEST_F(LocalizationTest, FaultsOfContentAreNamed) {
    EXPECT_THAT(FailureOf([] { Spawn(R"({"template": "UI/Label", "with": {"term": "t.typo"}})"); }),
                HasSubstr("t.typo"));

    WriteContent("Texts/ru/Second.data.json", R"({"t.elf": "Гном", "t.extra": "x", "ui.ok": "{[N]}"})");
    Restart();
    const std::vector<std::string> problems = Localization::CheckTables();
    for (const char* part : {"ru lacks \"t.rare", "en lacks \"t.extra", "\"t.elf\" a second text"})
        EXPECT_THAT(problems, Contains(HasSubstr(part)));
}
