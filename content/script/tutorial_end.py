"""The end of the first run: the summary before the tutorial's draw, and the farewell after it."""

from script.screenplay import *


def build_summary_talk():
    # Over the summary, which she speaks of from her thumbnail and which becomes the draw's button at the end.
    script(
        "Demo_Tutorial_7",
        window_at("BOTTOM"), music("tale"),
        say("smile", "よくがんばったわね！　これで基本はばっちりよ。",
            "You worked hard! That's the basics covered.",
            "정말 잘했어! 이제 기본은 완벽해.", "你真努力！基本功都學會了。", mark="sparkle"),
        say("calm", "ここまでに覚えたことを、一枚にまとめておいたわ。",
            "I've put everything you learned on one page for you.",
            "지금까지 배운 걸 한 장에 정리해 뒀어.", "我把你學到的東西整理在一張紙上了。"),
        say("wink", "それから、お祝いに魔導書をひとつ召喚しましょう。最初のクリスタルから50個使うわね。",
            "And to celebrate, let's summon you a new grimoire. It takes 50 of the crystals you start with.",
            "그리고 축하 기념으로 마도서를 하나 소환하자. 처음 가진 크리스털 중 50개를 쓸 거야.",
            "另外，為了慶祝，來召喚一本魔導書吧。會用掉你一開始擁有的50顆水晶。"),
        say("resolve", "準備ができたら、まとめの紙をタップしてね。",
            "When you're ready, tap the page.",
            "준비되면 정리한 종이를 눌러 줘.", "準備好了就點一下那張紙吧。"),
        keep_music=True)


def build_farewell():
    # Over the drawn grimoire's detail, which she speaks of from her thumbnail; the player's state is fetched when it
    # ends.
    script(
        "Demo_Tutorial_8",
        window_at("BOTTOM"),
        say("smile", "素敵な子が来てくれたわね！　この子はあなたの助っ人として、フレンドの冒険にも力を貸してくれるの。",
            "What a lovely one! It becomes your helper, and lends a hand in your friends' adventures too.",
            "멋진 아이가 와 줬네! 이 아이는 네 조력자가 되어서 친구들의 모험도 도와줄 거야.",
            "來了一本很棒的書呢！它會成為你的助手，也會在朋友的冒險中幫忙。", mark="sparkle"),
        say("calm", "これで案内はおしまい。ここからは地図を進んで、散らばった本を集めていきましょう。",
            "That's the end of my tour. From here, we follow the map and gather the scattered books.",
            "안내는 여기까지야. 이제부터 지도를 따라가며 흩어진 책들을 모으자.",
            "導覽就到這裡。接下來就沿著地圖，把散落的書收集回來吧。"),
        say("resolve", "図書館の本は、まだまだたくさん迷子になっているわ。一緒にがんばりましょう！",
            "Many more of the Library's books are still lost. Let's find them together!",
            "도서관의 책은 아직도 많이 길을 잃었어. 함께 힘내자!",
            "圖書館還有好多書在迷路。我們一起加油吧！", mark="!"))
