"""The lessons that the tutorial map gives once the first run is over, each a story that a won floor makes pending. The
map, the village and the collection screens take over at each call and resume the script when the player has done
the step; their order is fixed by `after`."""

from script.screenplay import *

ARMS_SELECTION, FARM_INTRO, FARM_UNLOCK, SWORD_LIST, EVOLUTION, SUPPORT_FARM = 1101, 1102, 1103, 1104, 1105, 1106


def build_starter_sword():
    # Over the starter-sword choice, which resumes it once the chosen sword is stored; its end closes the choice.
    story(ARMS_SELECTION, script(
        "Demo_DL1_3",
        window_at("CENTER"),
        say("smile", "最初の階層を越えたお祝いに、図書館の剣を一本あげるわ。",
            "To celebrate your first floor, the Library lends you a sword of your own.",
            "첫 층을 넘은 기념으로 도서관의 검을 한 자루 줄게.",
            "慶祝你越過第一層，圖書館送你一把劍。", mark="sparkle"),
        say("calm", "左右に動かして見比べて、気に入った剣をタップしてね。",
            "Swipe to compare them, then tap the one you like.",
            "좌우로 넘겨 비교해 보고, 마음에 드는 검을 눌러 줘.",
            "左右滑動比較看看，再點選喜歡的劍吧。"),
        call(),
        say("wink", "いい剣ね。剣の一覧から、いつでもパーティに持たせられるわ。",
            "A fine blade. You can give it to a party from the sword list at any time.",
            "좋은 검이네. 검 목록에서 언제든 파티에 들려 줄 수 있어.",
            "好劍。隨時都能從劍的一覽交給隊伍使用。"),
    ), MAP, cleared=1, lesson="ArmsSelection")


def build_workshop_intro():
    # Played over the frozen map and reported at its end.
    story(FARM_INTRO, script(
        "FarmIntoro",
        window_at("CENTER"),
        say("surprise", "聞こえた？　工房の錬金釜に、火が入ったみたい！",
            "Did you hear that? A kiln in the workshop has just lit up!",
            "들었어? 공방의 연금솥에 불이 들어왔나 봐!",
            "聽到了嗎？工房的鍊金釜好像點火了！", mark="!"),
        say("calm", "錬金釜は時間がたつと素材を作ってくれるの。素材があれば、剣を強くできるわ。",
            "A kiln makes materials as time passes, and materials make your sword stronger.",
            "연금솥은 시간이 지나면 소재를 만들어 줘. 소재가 있으면 검을 강하게 할 수 있어.",
            "鍊金釜會隨著時間製作素材。有了素材，就能強化劍。"),
    ), MAP, cleared=2, lesson="FarmIntoro")


def build_workshop_lesson():
    # Begun by the Home tab; the call makes the first kiln usable, and its harvest resumes the script.
    story(FARM_UNLOCK, script(
        "FarmUnloack",
        window_at("TOP"),
        say("smile", "ここが工房よ。手前の釜をタップして、素材を取り出してみて。",
            "This is the workshop. Tap the front kiln to take out what it has made for you.",
            "여기가 공방이야. 맨 앞의 솥을 눌러서 소재를 꺼내 봐.",
            "這裡是工房。點一下最前面的釜，把素材取出來吧。"),
        call(),
        say("wink", "砂鉄がとれたわね！　あなたの剣を強くするのに、ちょうど必要な分よ。",
            "Iron sand! Exactly what your sword needs for its next level.",
            "사철이 나왔네! 네 검을 강하게 하는 데 딱 필요한 만큼이야.",
            "拿到鐵砂了！剛好是強化你的劍所需要的份量。", mark="sparkle"),
    ), MAP, cleared=2, after=FARM_INTRO, lesson="FarmUnloack")


def build_sword_lesson():
    # The map points at the Grimoire tab at the first call and the sword list resumes it; the sword's powerup resumes
    # it after the second, and its end closes the sword screens.
    story(SWORD_LIST, script(
        "SwordList",
        window_at("CENTER"),
        say("resolve", "さっそく剣を強くしましょう。「魔導書」をタップして、「剣」を選んでね。",
            "Let's strengthen your sword. Tap Grimoire, then choose Swords.",
            "바로 검을 강하게 하자. '마도서'를 누르고 '검'을 골라 줘.",
            "馬上來強化劍吧。點一下「魔導書」，再選擇「劍」。"),
        call(),
        # Below the list, whose one row stands at the top.
        window_at("BOTTOM"),
        say("calm", "これがあなたの剣。タップして「強化」、それから「はい」を選んで。",
            "Here is your sword. Tap it, then Power Up, then Yes.",
            "이게 네 검이야. 눌러서 '강화', 그다음 '예'를 골라.",
            "這是你的劍。點一下它，再選「強化」，然後選「是」。"),
        call(),
        say("smile", "剣のレベルが上がったわ！　色ごとの攻撃も、前より少し強くなったはずよ。",
            "Your sword has levelled up! Every colour of attack hits a little harder now.",
            "검의 레벨이 올랐어! 색깔마다 공격도 조금 더 강해졌을 거야.",
            "劍的等級提升了！每種顏色的攻擊都變得更強了。", mark="sparkle"),
    ), MAP, cleared=2, after=FARM_UNLOCK, lesson="SwordList")


def build_evolution_lesson():
    # Begun on the map, which points at the Grimoire tab at the first call; the evolution list resumes it when it shows
    # the grimoire, the confirmation when it opens and again when the evolution has been shown.
    story(EVOLUTION, script(
        "Demo_Tutorial_6",
        window_at("CENTER"),
        say("surprise", "見て、ピリヒヨが羽を震わせてる。レベルが上がりきった魔導書は、進化できるの！",
            "Look, Sparkchick is ruffling its pages. A grimoire at its highest level can evolve!",
            "봐, 찌릿병아리가 날개를 떨고 있어. 레벨이 최대인 마도서는 진화할 수 있어!",
            "你看，電光雛在抖動翅膀。等級升滿的魔導書就能進化！", mark="!"),
        say("resolve", "「魔導書」をタップして、「進化」を選んでね。",
            "Tap Grimoire, then choose Evolution.",
            "'마도서'를 누르고 '진화'를 골라 줘.", "點一下「魔導書」，再選擇「進化」。"),
        call(),
        # Below the grid, whose rows stand at the top in either orientation: said while every grimoire is still
        # greyed; the call lights the one to choose.
        window_at("BOTTOM"),
        say("calm", "この中で進化できるのはピリヒヨよ。明るくなったら、指の先のピリヒヨをタップしてね。",
            "Of these, Sparkchick can evolve. When it lights up, tap it under the finger.",
            "이 중에서 진화할 수 있는 건 찌릿병아리야. 밝아지면 손가락이 가리키는 찌릿병아리를 눌러 줘.",
            "這裡面能進化的是電光雛。等它亮起來，就點一下手指指著的電光雛吧。"),
        call(),
        # Above the confirmation, whose answers stand low.
        window_at("TOP"),
        say("wink", "進化には、決まった魔導書を合成するの。今回のマナは私が払っておくわね。",
            "Evolving fuses in the grimoires it asks for. I'll cover the mana this time.",
            "진화에는 정해진 마도서를 합성해. 이번 마나는 내가 내 줄게.",
            "進化需要合成指定的魔導書。這次的魔力我來付吧。"),
        say("resolve", "「はい」をタップしてね。", "Tap Yes.", "'예'를 눌러 줘.", "點一下「是」。"),
        call(),
        say("smile", "進化したわ！　レベルは1に戻るけれど、前よりずっと強くなれるの。",
            "It evolved! It starts again at level 1, but it can grow far stronger than before.",
            "진화했어! 레벨은 1로 돌아가지만, 전보다 훨씬 강해질 수 있어.",
            "進化了！等級會回到1，但能變得比以前更強。", mark="sparkle"),
    ), MAP, cleared=3, lesson="Evolution")


def build_second_kiln():
    # Played over the frozen map and reported at its end.
    story(SUPPORT_FARM, script(
        "SupportFarm",
        window_at("CENTER"),
        say("smile", "銅の錬金釜にも火が入ったわ。工房の釜が増えると、とれる素材も増えるの。",
            "The copper kiln is lit too. The more kilns, the more materials.",
            "구리 연금솥에도 불이 들어왔어. 솥이 늘면 얻는 소재도 늘어나.",
            "赤銅鍊金釜也點火了。釜越多，能取得的素材就越多。"),
        say("calm", "釜はいっぱいになると止まってしまうから、ときどき工房をのぞいてあげてね。",
            "A full kiln stops working, so look in on the workshop now and then.",
            "솥이 가득 차면 멈추니까, 가끔 공방을 들여다봐 줘.",
            "釜滿了就會停止，記得偶爾去工房看看。"),
    ), MAP, cleared=4, lesson="SupportFarm")
