"""The lessons on the collection screens after the first battle: the party and the powerup."""

from script.screenplay import *


def build_party_screen_lesson():
    # On the party screen; the member choice resumes it, and the changed party ends it.
    script(
        "Demo_Tutorial_4",
        window_at("TOP"),
        say("smile", "これがあなたのパーティ。左端がリーダーで、五冊まで連れていけるの。",
            "This is your party. The leader stands on the left, and up to five grimoires can come along.",
            "이게 네 파티야. 맨 왼쪽이 리더고, 마도서를 다섯 권까지 데려갈 수 있어.",
            "這就是你的隊伍。最左邊是隊長，最多可以帶五本魔導書。"),
        say("calm", "四つめの枠をタップして、その仲間を入れ替えてみましょう。",
            "Tap the fourth slot, and let's swap that partner for another.",
            "네 번째 칸을 눌러서 그 동료를 바꿔 보자.",
            "點一下第四格，來替換那位夥伴吧。"),
        call(),
        say("calm", "指の先の魔導書を選んで、「決定」をタップしてね。",
            "Pick the grimoire under the finger, then tap Go.",
            "손가락이 가리키는 마도서를 고르고 '결정'을 눌러 줘.",
            "選擇手指指著的魔導書，然後點「決定」。"),
        call(),
        say("smile", "これでパーティが強くなったわ！　コストの合計が上限を超えないように気をつけてね。",
            "Your party is stronger now! Just keep its total cost within your limit.",
            "이제 파티가 강해졌어! 코스트 합계가 상한을 넘지 않게 조심해.",
            "隊伍變強了！要注意總消耗不能超過上限喔。", mark="sparkle"))


def build_powerup_lesson():
    # Begun on the map, which points at the Grimoire tab at the first call; the base choice and the powerup resume it.
    script(
        "Demo_Tutorial_5",
        window_at("CENTER"),
        say("calm", "次は魔導書を強くする方法よ。ほかの魔導書を合成すると、経験値がたまってレベルが上がるの。",
            "Next, making grimoires stronger. Fuse other grimoires into one and it gains experience and levels.",
            "다음은 마도서를 강하게 만드는 방법이야. 다른 마도서를 합성하면 경험치가 쌓여 레벨이 올라.",
            "接下來是強化魔導書的方法。合成其他魔導書，就能累積經驗值並提升等級。"),
        say("resolve", "「魔導書」をタップして、「強化」を選んでね。",
            "Tap Grimoire, then choose Power Up.",
            "'마도서'를 누르고 '강화'를 골라 줘.", "點一下「魔導書」，再選擇「強化」。"),
        call(),
        window_at("TOP"),
        say("calm", "まず、強くしたい魔導書を選ぶの。最初の仲間を選んでみて。",
            "First choose the grimoire to strengthen. Try your very first partner.",
            "먼저 강하게 만들 마도서를 골라. 첫 동료를 골라 봐.", "先選擇想強化的魔導書。選你的第一位夥伴吧。"),
        call(),
        say("calm", "次に、合成する魔導書を選ぶの。同じ属性の魔導書なら、もらえる経験値が1.5倍になるわ。",
            "Now choose what to fuse into it. One of the same colour gives one and a half times the experience.",
            "이제 합성할 마도서를 골라. 같은 속성이면 경험치를 1.5배 받을 수 있어.",
            "接著選擇要合成的魔導書。同屬性的魔導書能獲得1.5倍經驗值。"),
        say("resolve", "指の先の魔導書を選んで、「決定」をタップしてね。合成した魔導書はなくなるから、気をつけて。",
            "Pick the one under the finger and tap Go. A fused grimoire is used up, so choose with care.",
            "손가락이 가리키는 마도서를 고르고 '결정'을 눌러. 합성한 마도서는 사라지니까 조심해.",
            "選擇手指指著的魔導書並點「決定」。被合成的魔導書會消失，要小心喔。"),
        call(),
        say("smile", "レベルが上がったわね！　これで準備は万端よ。",
            "It levelled up! Now you're ready.", "레벨이 올랐어! 이제 준비 완료야.", "等級提升了！這樣就準備萬全了。",
            mark="sparkle"))
