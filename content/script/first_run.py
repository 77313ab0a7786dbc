"""The first run before the first battle: the naming, the choice of a starter, and the first stray book."""

from script.screenplay import *


def build_naming():
    # Over the name form, which shows through once the window has gone.
    script(
        "Demo_Opening1",
        music("tale"), window_at("BOTTOM"), enter("smile", "CENTER"),
        say("smile", "手伝ってくれるのね！　ありがとう。", "You'll help? Thank you!",
            "도와주는 거야? 고마워!", "你願意幫忙？謝謝你！", mark="sparkle"),
        say("calm", "本を集める人は、名簿に名前を書く決まりなの。あなたの名前を教えて。",
            "Everyone who collects for the Library signs the register. What's your name?",
            "도서관의 책을 모으는 사람은 명부에 이름을 적어야 해. 네 이름을 알려 줘.",
            "替圖書館收書的人都要在名冊上簽名。告訴我你的名字吧。"),
        say("wink", "誰かに誘われて来たのなら、その人の招待IDもね。",
            "And if a friend sent you, write down their invitation ID too.",
            "누군가의 초대로 왔다면, 그 사람의 초대 ID도 적어 줘.",
            "如果是朋友邀請你來的，也寫下他的邀請ID吧。"),
        keep_music=True)


def build_choice():
    script(
        "Demo_Opening2",
        window_at("TOP"), enter("calm", "CENTER"),
        say("calm", "本の中には、ページから出てきて一緒に戦ってくれる子がいるの。私たちは魔導書と呼んでいるわ。",
            "Some books climb out of their pages and fight beside you. We call them grimoires.",
            "어떤 책은 책장 밖으로 나와 함께 싸워 줘. 우리는 그걸 마도서라고 불러.",
            "有些書會從書頁裡走出來，與你並肩作戰。我們稱它們為魔導書。"),
        say("smile", "この三冊が、あなたを待っていたみたい。左右に動かして見比べてね。",
            "These three seem to have been waiting for you. Swipe left and right to meet them.",
            "이 세 권이 널 기다리고 있었나 봐. 좌우로 넘기면서 살펴봐.",
            "這三本書似乎一直在等你。左右滑動來認識它們吧。"),
        say("calm", "炎は森に、森は水に、水は炎に強いの。", "Fire beats leaf, leaf beats water, water beats fire.",
            "불은 숲에, 숲은 물에, 물은 불에 강해.", "火剋森林，森林剋水，水剋火。"),
        say("calm", "気に入った子をタップすると近くで見られるわ。もう一度タップすれば、最初の仲間に選べるの。",
            "Tap one to see it up close. Tap it there once more to choose it as your first partner.",
            "마음에 드는 아이를 누르면 가까이서 볼 수 있어. 거기서 한 번 더 누르면 첫 동료로 고를 수 있어.",
            "點一下喜歡的那本就能近看。在那裡再點一下，就能選它當你的第一個夥伴。"),
        keep_music=True)


def build_first_contact():
    script(
        "Demo_Opening3",
        window_at("BOTTOM"), scenery("street"), sound("rumble"), shake(1), enter("surprise", "CENTER"),
        say("surprise", "今の音……広場のほうよ！", "What was that? It came from the square!",
            "방금 그 소리… 광장 쪽이야!", "剛才那是什麼聲音……是從廣場傳來的！", mark="!"),
        narrate("石畳の上で、落ちてきた本が一冊、牙をむいてうなっている。",
                "On the cobbles, a fallen book bares its teeth and growls.",
                "돌길 위에서 떨어진 책 한 권이 이빨을 드러내고 으르렁거린다.",
                "石板路上，一本掉落的書正齜牙咧嘴地低吼著。"),
        say("resolve", "迷子の本よ。読む人がいなくて、自分が誰だか忘れてしまったの。",
            "A stray book. With nobody to read it, it has forgotten what it is.",
            "길 잃은 책이야. 읽어 줄 사람이 없어서 자기가 누군지 잊어버렸어.",
            "是迷路的書。沒有人讀它，它就忘了自己是誰。"),
        keep_music=True)


def build_first_lesson():
    script(
        "Demo_Tutorial_1",
        window_at("BOTTOM"),
        say("resolve", "大丈夫、その剣で頁を開いてあげれば、おとなしくなるわ。",
            "Don't worry. Open its pages with that sword and it will calm down.",
            "걱정 마. 그 검으로 책장을 열어 주면 얌전해질 거야.",
            "別擔心，用那把劍替它翻開書頁，它就會安靜下來。"),
        say("smile", "戦い方は、私がそばで教えるから。さあ、行きましょう！",
            "I'll be right beside you to show you how. Come on!",
            "싸우는 법은 내가 옆에서 알려 줄게. 자, 가자!",
            "我會在旁邊教你怎麼戰鬥。來吧，出發！", mark="!"),
        # The battle loads while the player waits here, and replaces the scene.
        call(),
        tidy=False)


def build_party_lesson():
    # Over the tutorial map, after the first battle; the finger on the Grimoire tab follows.
    script(
        "Demo_Tutorial_3",
        window_at("BOTTOM"), music("home"), enter("smile", "CENTER"),
        say("smile", "初めての勝利、おめでとう！　ここが私たちの拠点よ。",
            "Well done, your first win! This is home.",
            "첫 승리 축하해! 여기가 우리의 거점이야.", "恭喜你首次獲勝！這裡是我們的據點。", mark="sparkle"),
        say("calm", "戦いの前に、連れていく魔導書を選んでおけるの。それがパーティよ。",
            "Before a battle you choose which grimoires come along. That's your party.",
            "싸우기 전에 데려갈 마도서를 고를 수 있어. 그게 파티야.", "出戰前可以選好要帶哪些魔導書，這就是隊伍。"),
        # The tabs stand at the foot of an upright window and at the sides of one on its side: the finger shows which.
        say("resolve", "「魔導書」をタップして、パーティを組んでみましょう。",
            "Tap Grimoire, and let's set up your party.",
            "'마도서'를 눌러서 파티를 짜 보자.", "點一下「魔導書」，來編組隊伍吧。"),
        keep_music=True)
