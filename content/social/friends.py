"""The friend screens, the helper choice, the invitations and the greetings on the map: their buttons, boards and
words. The invitations' banner and the notices' close button are the shop's."""

from kit.art import *
from kit.texts import texts

# The words that the game frames itself, by picture and the width of the button that carries them.
CAPTIONS = {
    "Decision_s": (("決定", "Choose", "결정", "決定"), 120),
    "Delete": (("削除", "Remove", "삭제", "刪除"), 80),
    "Greet": (("あいさつ", "Greet", "인사", "打招呼"), 125),
    "Approve": (("承認", "Accept", "승인", "接受"), 80),
    "Apply": (("申請", "Add", "신청", "申請"), 96),
    "Button_Invite": (("招待", "Invite", "초대", "邀請"), 120),
    "logout": (("ログアウト", "Log out", "로그아웃", "登出"), 145),
}

TABS = {
    "TabButtonFriendActive": (("フレンド", "Friends", "친구", "好友"), "people", BLUE),
    "TabButtonSNSActive": (("SNSの友達", "Networks", "SNS 친구", "社群好友"), "speech", GREEN),
}


def build_buttons():
    for name, (words, width) in CAPTIONS.items():
        localized(f"Button/{name}.png", words, caption, width, 38)
    for name, (words, mark, colour) in TABS.items():
        # A tab shows the list it is on, and its arrow tells that a tap turns to the other.
        localized(f"Button/{name}.png", words,
                  lambda text, mark=mark, colour=colour: button(text, 330, 66, colour, mark).put(
                      icon("refresh", 26, IVORY), 305, 33))
    localized("Map/UnselectLabel.png", ("助っ人なしで出発する", "Set out without a helper", "도우미 없이 출발",
                                        "不帶幫手出發"),
              lambda text: label(text, 34, IVORY, (440, 80)))
    localized("Button/Wall_Posts_Bunner.png", ("ウォールに投稿する", "Post to your wall", "담벼락에 게시",
                                               "發布到塗鴉牆"),
              lambda text: button(text, 360, 80, BLUE, "speech"))


def build_boards():
    localized("Map/Board_SNSGreeting.png", ("ここにいる友達", "Friends on this floor", "이곳에 있는 친구",
                                            "在這裡的朋友"),
              lambda text: panel(560, 190, ornate=True).put(label(text, 24, GOLD.light, (400, 30)), 280, 22))
    button("", 70, 53, GREEN, "hand").save("stateless/Map/aisatu01.png")
    Picture(6, 60).fill(rect(2, 4, 2, 52), GOLD.mid).save("stateless/Map/FriendSeparator.png")


def build_texts():
    texts(
        WORD_FRIEND=("フレンド", "Friend", "친구", "好友"),
        WORD_ADVENTURERS=("冒険者", "Adventurer", "모험가", "冒險者"),
        MESSAGE_HELPER_FRINED_POINT=("友情pt +%d", "Friend pts +%d", "우정pt +%d", "友情點數 +%d"),
        MESSAGE_MAP_HELPER_AFTER_MINUTES=("%d分前", "%d min ago", "%d분 전", "%d分鐘前"),
        MESSAGE_MAP_HELPER_AFTER_HOURS=("%d時間前", "%d h ago", "%d시간 전", "%d小時前"),
        MESSAGE_LAST_PLAY=("最終プレイ：", "Last played: ", "최종 플레이: ", "最後遊玩："),
        MESSAGE_DROP_OVERLIMIT=(
            "魔導書がいっぱいで、これ以上持ち帰れません。\n本棚を整理してください。",
            "Your bookshelf is too full to bring back\nwhat you would find. Make room first.",
            "마도서가 가득 차서 더 가져올 수 없습니다.\n책장을 정리해 주세요.",
            "魔導書已滿，無法再帶回更多。\n請先整理書架。"),
    )
    texts(
        MESSAGE_INFO_NO_FRIEND=("フレンドがいません。\nフレンド検索で仲間を探しましょう。",
                                "You have no friends yet.\nFind some with Find Friends.",
                                "친구가 없습니다.\n친구 검색으로 동료를 찾아보세요.", "還沒有好友。\n用搜尋好友找夥伴吧。"),
        MESSAGE_INFO_NO_SNS_FRIEND=("このゲームを遊んでいる\nSNSの友達はいません。",
                                    "None of your friends on the network\nplays this game yet.",
                                    "이 게임을 하는 SNS 친구가 없습니다.", "沒有在玩這款遊戲的社群好友。"),
        MESSAGE_DELETE_FRIEND=("%sさんをフレンドから削除しますか？", "Remove %s from your friends?",
                               "%s 님을 친구에서 삭제하시겠습니까?", "要將%s從好友中刪除嗎？"),
        MESSAGE_END_DELETE_FRIEND=("フレンドから削除しました。", "Removed from your friends.", "친구에서 삭제했습니다.",
                                   "已從好友中刪除。"),
        MESSAGE_GREET_FRIEND=("ダンジョンで会いましょう！", "See you in the dungeons!", "던전에서 만나요!",
                              "地城裡見吧！"),
        MESSAGE_INFO_NO_ACC=("届いているフレンド申請はありません。", "No one has asked to be your friend.",
                             "받은 친구 신청이 없습니다.", "沒有收到好友申請。"),
        MESSAGE_INFO_NO_APP=("申請中のフレンドはいません。", "You have sent no requests.", "신청 중인 친구가 없습니다.",
                             "沒有申請中的好友。"),
        MESSAGE_ACC_FRIEND=("%sさんのフレンド申請を承認しますか？", "Accept %s as a friend?",
                            "%s 님의 친구 신청을 승인하시겠습니까?", "要接受%s的好友申請嗎？"),
        MESSAGE_DENY_FRIEND=("%sさんのフレンド申請を拒否しますか？", "Refuse the request of %s?",
                             "%s 님의 친구 신청을 거절하시겠습니까?", "要拒絕%s的好友申請嗎？"),
        MESSAGE_END_ACC_FRIEND=("フレンドになりました。", "You are friends now.", "친구가 되었습니다.", "已成為好友。"),
        MESSAGE_END_DENY_FRIEND=("フレンド申請を拒否しました。", "The request has been refused.", "친구 신청을 거절했습니다.",
                                 "已拒絕好友申請。"),
        MESSAGE_APP_CANCEL_FRIEND=("%sさんへの申請を取り消しますか？", "Take back your request to %s?",
                                   "%s 님에게 보낸 신청을 취소하시겠습니까?", "要取消對%s的申請嗎？"),
        MESSAGE_END_APP_CANCEL_FRIEND=("申請を取り消しました。", "Your request has been taken back.", "신청을 취소했습니다.",
                                       "已取消申請。"),
    )
    texts(
        MESSAGE_FRIEND_PLEASE_SEARCH=("探したいプレイヤーの名前を\n入力してください", "Enter the name\nof a player to find",
                                      "찾고 싶은 플레이어의 이름을\n입력해 주세요", "請輸入\n想尋找的玩家名稱"),
        MESSAGE_PLAYER_NAME_LENGTH=("（10文字以内）", "(up to 10 letters)", "(10자 이내)", "（10個字以內）"),
        MESSAGE_FRIEND_NOT_FOUND=("該当するプレイヤーが見つかりませんでした。", "No player by that name was found.",
                                  "해당하는 플레이어를 찾지 못했습니다.", "找不到符合的玩家。"),
    )
    texts(
        MESSAGE_SNS_LOGIN_DETAIL=(
            "FacebookかGoogle+で\nログインすると、友達と\n遊べて、機種変更でも\nデータを引き継げます。",
            "Sign in with Facebook or Google+\nto play with your friends and to keep\nyour progress on a new device.",
            "Facebook이나 Google+로 로그인하면\n친구와 함께 놀 수 있고 기기를 바꿔도\n데이터를 이어받을 수 있습니다.",
            "使用Facebook或Google+登入，\n就能和朋友一起玩，換手機時\n也能繼承資料。"),
        MESSAGE_BRAG_NO_FACEBOOK_LOGIN=("SNSにログインしていません。\nもう一度ログインしてください。",
                                        "You are not signed in to your network.\nPlease sign in again.",
                                        "SNS에 로그인되어 있지 않습니다.\n다시 로그인해 주세요.",
                                        "尚未登入社群網站。\n請重新登入。"),
        MESSAGE_SNS_LOGIN_DOIT=("\nログインしますか？", "\nWould you like to sign in?", "\n로그인하시겠습니까?",
                                "\n要登入嗎？"),
        MESSAGE_SNS_LOGOUT=("SNSと連携中です。\nログアウトするとタイトルに戻ります。",
                            "Your account is linked to your network.\nLogging out returns to the title.",
                            "SNS와 연동 중입니다.\n로그아웃하면 타이틀로 돌아갑니다.", "已與社群網站連動。\n登出後將返回標題畫面。"),
        MESSAGE_REQUEST_NO_LIST=("招待できる%sの友達はいません。", "None of your friends on %s can be invited.",
                                 "초대할 수 있는 %s 친구가 없습니다.", "沒有可以邀請的%s好友。"),
        MESSAGE_SUCCESS_SENDREQUEST=("一緒にゼルケンフォールで遊ぼう！", "Come and play Zarkenfall with me!",
                                     "함께 젤켄폴을 즐겨요!", "一起來玩澤肯瀑吧！"),
        MESSAGE_POST_WALL_NAME=("%sさんからの招待", "An invitation from %s", "%s 님의 초대", "來自%s的邀請"),
        MESSAGE_FAIL_SENDREQUEST=("送信できませんでした。", "It could not be sent.", "보내지 못했습니다.", "無法送出。"),
    )
