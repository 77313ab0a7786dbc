"""The lessons of the first battle: each is a story that the tutorial battle loads by its condition file, and plays over
the frozen battle. The calls show the lesson layouts of content/tutorial/battle_layouts.py and give the battle its
control layers; their grammar is the tutorial overlay's."""

from script.screenplay import *

# The lesson type's number: the story id and the number of its condition file.
LESSONS = (0, 5, 6, 8, 10, 11, 15, 16, 20, 25, 26, 27, 28, 30, 35, 36, 37, 40)
# The wave in which a lesson that waits for the battle's own trigger begins.
WAVES = {25: 2, 35: 3, 40: 4}


def _lesson(story_id, *directions):
    name = script(f"Tutorial_Battle_{story_id:02}", window_at("TOP"), *directions, keep_music=True)
    condition(story_id, name, BATTLE, wave=WAVES.get(story_id, 1), lesson=str(LESSONS.index(story_id)))


def build_first_cuts():
    _lesson(0,
            say("resolve", "来るわよ！　合図をすると、下からブロックが飛んでくるの。",
                "Here it comes! Each turn, blocks fly up from below.",
                "온다! 턴이 시작되면 아래에서 블록이 날아올라.", "來了！回合開始時，方塊會從下方飛上來。", mark="!"),
            call("CCBI, POINTER_SHOOT, Modal"),
            say("calm", "最初はよく見ていて。斬ったブロックの数だけ、仲間が攻撃するの。",
                "Just watch this first one. Every block you cut becomes an attack by your party.",
                "처음엔 잘 보고 있어. 벤 블록 수만큼 동료가 공격해.",
                "第一次先仔細看著。斬開幾個方塊，夥伴就會攻擊幾次。"),
            say("wink", "練習のあいだは、敵にダメージは入らないの。安心して試してね。",
                "While we practise, the enemy takes no damage, so try things freely.",
                "연습하는 동안에는 적이 대미지를 받지 않아. 마음 놓고 해 봐.", "練習期間敵人不會受到傷害，放心試試看吧。"))
    _lesson(5,
            say("smile", "こんな感じよ！　次はあなたの番。落ち着いてね。", "That's how it goes! Now it's your turn, calmly.",
                "이런 느낌이야! 이번엔 네 차례야. 침착하게.", "就是這樣！接下來換你了，冷靜一點。"),
            say("calm", "画面に指を置いたままにすると、時間がゆっくりになって、ブロックが宙に浮かぶの。",
                "Keep your finger on the screen and time slows down: the blocks hang in the air.",
                "화면에 손가락을 대고 있으면 시간이 느려져서 블록이 공중에 떠 있어.",
                "手指一直按著畫面，時間就會變慢，方塊會停在半空中。"),
            call("Push AddLayer, Hold"),
            say("resolve", "矢印をタップしてブロックを飛ばして。枠の線より上で、3秒押さえ続けてね。",
                "Tap the arrow to throw the blocks. Then hold them above the frame's line for three seconds.",
                "화살표를 눌러 블록을 날려. 그리고 틀의 선보다 위에서 3초 동안 누르고 있어.",
                "點一下箭頭讓方塊飛出來，然後在框線上方按住3秒。"),
            call("CCBI, POINTER_TIMEBAR, Modal"))
    _lesson(6,
            say("sad", "惜しい！　タイマーが0になるまで、指を置いたまま、ブロックを枠の線より上に浮かべてね。",
                "Not quite! Until the timer reaches zero, keep your finger down and the blocks above the frame's line.",
                "아깝다! 타이머가 0이 될 때까지 손가락을 댄 채로 블록을 틀의 선보다 위에 띄워 둬.",
                "可惜！在計時器歸零前，手指不要放開，讓方塊一直浮在框線上方。", mark="sweat"),
            say("resolve", "もう一度、矢印から！", "Once more, from the arrow!", "다시 한번, 화살표부터!",
                "再一次，從箭頭開始！"))
    _lesson(8,
            say("smile", "できた！　ブロックが止まっている間に、落ち着いて斬ってしまいましょう。",
                "You did it! While they hang there, cut them at your leisure.",
                "해냈어! 블록이 멈춰 있는 동안 천천히 베어 버리자.", "成功了！趁方塊停住的時候，慢慢斬開吧。",
                mark="sparkle"))
    _lesson(10,
            say("calm", "今度は一筆で斬る練習よ。赤い矢印をなぞるように、指を動かして。",
                "Now a single stroke. Move your finger along the red arrow.",
                "이번엔 한 번에 베는 연습이야. 빨간 화살표를 따라 손가락을 움직여.", "這次練習一筆斬開。手指沿著紅色箭頭移動。"),
            call("CCBI, SLASH_DESC4, Modal"))
    _lesson(11,
            say("sad", "惜しい！　矢印の始まりから終わりまで、止めずになぞって。",
                "So close! Follow the arrow from its start to its end without stopping.",
                "아깝다! 화살표의 시작부터 끝까지 멈추지 말고 그어.", "好可惜！從箭頭起點到終點，不要停下來一口氣劃過去。"))
    _lesson(15,
            say("resolve", "今度は三つ。一筆で全部斬れば、それだけ強い攻撃になるわ。",
                "Three this time. Cut them all in one stroke and the attack grows stronger.",
                "이번엔 세 개야. 한 번에 전부 베면 그만큼 강한 공격이 돼.", "這次有三個。一筆全部斬開，攻擊就會更強。"))
    _lesson(16,
            say("sad", "全部は斬れなかったみたい。長い矢印を最後までなぞってみて。",
                "Not all three. Follow the long arrow right to its end.",
                "전부는 못 벤 것 같아. 긴 화살표를 끝까지 따라가 봐.", "好像沒有全部斬開。沿著長箭頭一路劃到底吧。"))
    _lesson(20,
            say("smile", "斬り方はばっちりね！", "You've got the knack of cutting!", "베는 법은 완벽해!",
                "斬法已經完全掌握了！", mark="music"),
            # Asked before the question, since the practice starts over at once when it is answered yes.
            say("resolve", "次は本番よ。倒すまで斬り続けてね。もう一度練習する？",
                "Next we fight for real: keep cutting until it falls. Or would you like to practise once more?",
                "다음은 실전이야. 쓰러뜨릴 때까지 계속 베어. 아니면 한 번 더 연습할래?", "接下來是正式戰鬥，一直斬到打倒它為止。還是要再練習一次？"),
            call("Push RepeatDialog"))


def build_queue_and_healing():
    _lesson(25,
            say("calm", "下に並んでいるのが、次に飛んでくるブロックの列よ。",
                "The row at the bottom holds the blocks that fly next.",
                "아래에 늘어선 것이 다음에 날아올 블록 줄이야.", "下面排著的，是接下來會飛出的方塊。"),
            call("CCBI, BLOCK_SELECT, Modal"),
            say("resolve", "列を左右になぞると、先のほうまで見られるわ。何回かスワイプしてみて。",
                "Swipe the row sideways to look further ahead. Try it a few times.",
                "줄을 좌우로 밀면 더 앞의 블록까지 볼 수 있어. 몇 번 밀어 봐.", "左右滑動這一排，就能看到更後面的方塊。試著滑幾次吧。"))
    _lesson(26,
            say("surprise", "この本、しぶといわ！　まだ倒れない。攻撃が来るから、一度受けてみましょう。",
                "This one is stubborn! It won't fall yet. Let it strike once and see.",
                "이 책 끈질겨! 아직 안 쓰러져. 공격이 올 테니 한 번 받아 보자.", "這本書真頑強！還不會倒下。攻擊要來了，先承受一次看看。",
                mark="!"),
            call("CCBI, ELEMENT_DESC"))
    _lesson(27,
            say("ouch", "痛っ……！　でも大丈夫。ピンクのハートのブロックを斬ると、みんなの体力が回復するの。",
                "Ouch! But don't worry: cutting a pink heart block heals the whole party.",
                "아야! 하지만 괜찮아. 분홍 하트 블록을 베면 모두의 체력이 회복돼.", "好痛！不過別擔心，斬開粉紅色的愛心方塊，全隊都會回復體力。",
                mark="sweat"),
            call("CCBI, POINTER_BLOCKFRAME, Modal"))
    _lesson(28,
            say("smile", "元気になったわね。もう倒せるはずよ、とどめを！",
                "Good as new. It can fall now: finish it!",
                "기운을 되찾았네. 이제 쓰러뜨릴 수 있어. 마무리해!", "恢復精神了呢。現在應該打得倒了，給它最後一擊！"))
    _lesson(30,
            say("sad", "みんな倒れちゃった……。でも大丈夫、私が頁を読み直してあげる。",
                "Everyone is down… It's all right. I'll read your pages back to life.",
                "모두 쓰러졌어… 괜찮아, 내가 책장을 다시 읽어 줄게.", "大家都倒下了……沒關係，我來替你們重讀書頁。"),
            sound("magic"),
            say("resolve", "体力が減ったら、ハートのブロックで回復してね。さあ、続きから！",
                "When your strength runs low, heal with heart blocks. Now, where were we?",
                "체력이 줄면 하트 블록으로 회복해. 자, 이어서 하자!", "體力減少時，就用愛心方塊回復。來，繼續吧！"),
            call("Push RefleshBGSS"))


def build_colours_and_skills():
    _lesson(35,
            say("calm", "色には相性があるの。炎は森に、森は水に、水は炎に強いわ。",
                "Colours matter. Fire beats leaf, leaf beats water, and water beats fire.",
                "색에는 상성이 있어. 불은 숲에, 숲은 물에, 물은 불에 강해.", "顏色之間有相剋。火剋森林，森林剋水，水剋火。"),
            call("CCBI, TARGET_SELECT, Modal"),
            say("resolve", "印のついた敵は、リーダーの色に弱いの。狙いはあの子よ。",
                "The marked enemy is weak to your leader's colour. That's our target.",
                "표시된 적은 리더의 색에 약해. 저 녀석을 노리자.", "有標記的敵人怕隊長的顏色。目標就是它。"))
    _lesson(36,
            say("resolve", "リーダーと同じ色のブロックを斬って、弱点を突いて！",
                "Cut blocks of your leader's colour and strike its weakness!",
                "리더와 같은 색 블록을 베어서 약점을 찔러!", "斬開和隊長同色的方塊，攻擊它的弱點！"))
    _lesson(37,
            say("smile", "見た？　弱点を突くと、ダメージが倍になるの。", "See that? A hit on its weakness does double damage.",
                "봤어? 약점을 찌르면 대미지가 두 배야.", "看到了嗎？攻擊弱點，傷害會加倍。", mark="sparkle"))
    _lesson(40,
            say("surprise", "あれがこの本たちのボスよ！", "That's the boss of these books!", "저게 이 책들의 보스야!",
                "那就是這些書的頭目！", mark="!"),
            say("calm", "リーダーのスキルがたまっているわ。アイコンをタップして、使ってみて。",
                "Your leader's skill is charged. Tap its icon to use it.",
                "리더의 스킬이 모였어. 아이콘을 눌러서 사용해 봐.", "隊長的技能已經蓄滿了。點一下圖示來使用吧。"),
            call("CCBI, POINTER_PLAYER_0, Modal"))
