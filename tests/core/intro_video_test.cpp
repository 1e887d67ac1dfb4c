// The intro video: which players see it, its fetch on the loading bar, and the scene's playback,
// skip and end on the video stand-in.
#include "start_fixture.hpp"

#include "core/start/intro_video_manager.hpp"
#include "foundation/text/constants.hpp"
#include "platform/standins/video_player.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray::testing {
namespace {

class IntroVideoTest : public StartSceneTest {
  protected:
    IntroVideoTest() {
        Flags(R"({"IntroABTestVideoEnabled": true})");
        Build();
        Steps(6);  // the flags arrive
    }
    ~IntroVideoTest() override {
        if (SceneObject* scene = PlayerInput::Find("Intro Video")) DestroyImmediate(scene);
    }
    void Clip(int loadFrames = 8, double length = 20) {
        Addressables::Instance().Register<VideoClip>(
            IntroVideoAsset,
            [length] {
                return std::make_shared<VideoClip>(VideoClip{IntroVideoAsset, length});
            },
            loadFrames);
    }
    // The "handleIntroVideo" metrics sent, as "state key=value".
    std::vector<std::string> VideoMetrics() const {
        std::vector<std::string> out;
        for (const auto& [name, parameters] : services.events) {
            if (name != IntroVideoManager::HandleIntroVideo) continue;
            std::string line;
            // The playback time is a JSON number whose text is the serializer's.
            for (const auto& [key, value] : parameters) {
                line += (line.empty() ? "" : " ") +
                        (key == IntroVideoManager::VideoTime ? key : key + "=" + value);
            }
            out.push_back(line);
        }
        return out;
    }
    // The scene as the choice opens it, after the gate has answered.
    IntroVideoManager* Scene(int prepareFrames = 2, bool neverPrepares = false) {
        manager->StartNextScene();
        manager->MarkIntroVideoChosen();
        IntroVideoManager* video = BuildIntroVideoScene();
        VideoPlayer* player = video->_videoPlayer.Get();
        player->prepareFrames = prepareFrames;
        player->neverPrepares = neverPrepares;
        return video;
    }
};

TEST_F(IntroVideoTest, ThePlayersWithAnEvenIdSeeItOnce) {
    ASSERT_TRUE(remote->IntroABTestVideoEnabled);
    const struct {
        const char* id;
        bool due;
    } cases[] = {{"1024", true},        {"1025", false}, {"0", true}, {"-4", true},
                 {"3000000000", false}, {"12a", false},  {"", false}, {"2147483646", true}};
    for (const auto& c : cases) {
        session->UserId = c.id;
        EXPECT_EQ(manager->CanShowIntroVideo(), c.due) << c.id;
    }
    session->UserId = "1024";
    Settings::Instance().SetInt(Constants::SHOW_INTRO_VIDEO, 1);
    EXPECT_FALSE(manager->CanShowIntroVideo());  // seen already on this device
    Settings::Instance().DeleteKey(Constants::SHOW_INTRO_VIDEO);
    remote->IntroABTestVideoEnabled = false;
    EXPECT_FALSE(manager->CanShowIntroVideo());
}

TEST_F(IntroVideoTest, TheFetchShowsItsDownloadAndTheSceneChoiceLoadsTheVideo) {
    Clip(8);
    Localization::Instance().SetTerm("Downloading", "English", "Downloading");
    manager->StartNextScene();  // the gate has answered
    LoginReply(R"({"code":200,"msg":{"user":{"id":1024}}})", "1024");
    std::vector<std::string> texts;
    for (int i = 0; i < 40; ++i) {
        Steps(1);
        texts.push_back(TextAt("Splash Screen/Loading Text"));
    }
    // 1/8 of the download is 12.5 %, shown as 12 (halves go to the even neighbour).
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Downloading 12%"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Downloading 50%"), texts.end());
    Steps(20);
    ASSERT_NE(manager->DownloadedIntroVideo, nullptr);
    EXPECT_EQ(loaded, std::vector<std::string>{"Intro Video"});
    const auto states = services.LoadingStates();
    EXPECT_NE(std::find(states.begin(), states.end(), "IntroVideoDownloaded"), states.end());

    // Back from the video, the choice does not come back to it in this run.
    manager->StartNextSceneLoading(GameScene::MainScene);
    Steps(20);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Intro Video", "Main"}));
}

TEST_F(IntroVideoTest, AFailedFetchStillLeavesForTheMainScene) {
    // No clip in the catalogue.
    session->UserId = "1024";
    Task<> fetch = manager->DownloadIntroVideoAsync();
    Steps(5);
    ASSERT_TRUE(fetch.IsCompleted());
    EXPECT_EQ(manager->DownloadedIntroVideo, nullptr);
    Scene();
    Steps(25);
    EXPECT_EQ(loaded, std::vector<std::string>{"Main"});
    EXPECT_TRUE(VideoMetrics().empty());
}

TEST_F(IntroVideoTest, ThePlayedClipSetsTheFlagAndItsEndLeavesForTheMainScene) {
    Clip(1, 2.0);
    session->UserId = "1024";
    Task<> fetch = manager->DownloadIntroVideoAsync();
    Steps(4);
    ASSERT_NE(manager->DownloadedIntroVideo, nullptr);
    IntroVideoManager* video = Scene();
    Steps(1);
    EXPECT_FALSE(Settings::Instance().HasKey(Constants::SHOW_INTRO_VIDEO));  // not playing yet
    Steps(3);
    EXPECT_TRUE(video->_videoPlayer.Get()->IsPlaying());
    EXPECT_EQ(Settings::Instance().GetInt(Constants::SHOW_INTRO_VIDEO), 1);
    Steps(5);
    EXPECT_FALSE(Object("Splash Screen")->ActiveSelf());
    Steps(20);  // the clip's end
    EXPECT_EQ(VideoMetrics(), (std::vector<std::string>{"state=ShowIntroVideo user=1024",
                                                        "state=FinishedIntroVideo user=1024"}));
    EXPECT_TRUE(manager->_introVideoHandle->Released());
    Steps(25);
    EXPECT_EQ(loaded, std::vector<std::string>{"Main"});
}

TEST_F(IntroVideoTest, TheSkipButtonWorksAfterThreeSecondsEvenWhenTheClipNeverStarts) {
    Clip(1);
    session->UserId = "1024";
    Task<> fetch = manager->DownloadIntroVideoAsync();
    Steps(4);
    IntroVideoManager* video = Scene(2, true);
    Steps(8);  // the splash has faded
    ScaleButton* skip = video->_skipVideoButton.Get();
    // Two quick taps on the video: one attention animation, two metrics with the playback time.
    PlayerInput::Tap("Intro Video/Full Screen Button");
    PlayerInput::Tap("Intro Video/Full Screen Button");
    EXPECT_TRUE(video->_skipVideoButtonAnimating);
    Steps(10);
    EXPECT_FALSE(video->_skipVideoButtonAnimating);
    EXPECT_FLOAT_EQ(skip->Object().GetComponent<RectTransform>()->localScale.x, 1.0f);
    Steps(20);  // past 3.6 s
    EXPECT_TRUE(skip->IsInteractable());
    ASSERT_TRUE(PlayerInput::Tap("Intro Video/Skip Button"));
    EXPECT_EQ(VideoMetrics(), (std::vector<std::string>{
                                  "state=ShowIntroVideo user=1024", "state=ClickOnIntroVideo videoTime",
                                  "state=ClickOnIntroVideo videoTime", "state=SkipIntroVideo videoTime"}));
    EXPECT_FALSE(Settings::Instance().HasKey(Constants::SHOW_INTRO_VIDEO));
    EXPECT_TRUE(Object("Splash Screen")->ActiveSelf());
    PlayerInput::Tap("Intro Video/Skip Button");  // a second tap does not leave twice
    Steps(25);
    EXPECT_EQ(loaded, std::vector<std::string>{"Main"});
}

}  // namespace
}  // namespace bluegray::testing
