"""The texts of the server's result codes and of the downloads. Screens that handle a code themselves share them."""

from kit.texts import texts


def build_connection():
    texts(
        MESSAGE_NET_DISCONNECT=(
            "通信に失敗しました。\n電波の良い場所で\nもう一度お試しください。",
            "The connection was lost.\nPlease try again where\nthe signal is better.",
            "통신에 실패했습니다.\n신호가 좋은 곳에서\n다시 시도해 주세요.",
            "連線失敗。\n請在訊號良好的地方再試一次。",
        ),
        MESSAGE_NET_SERVER_ERROR=(
            "サーバーでエラーが発生しました。\nしばらくしてからお試しください。",
            "The server ran into a problem.\nPlease try again in a while.",
            "서버에서 오류가 발생했습니다.\n잠시 후 다시 시도해 주세요.",
            "伺服器發生錯誤。\n請稍後再試。",
        ),
        MESSAGE_TITLE_MAINTENANCE=(
            "ただいまメンテナンス中です。\n終了までお待ちください。",
            "The server is under maintenance.\nPlease come back later.",
            "현재 점검 중입니다.\n종료될 때까지 기다려 주세요.",
            "伺服器維護中。\n請稍後再來。",
        ),
        MESSAGE_ERROR_GACHI=(
            "予期しないエラーが\n発生しました。",
            "An unexpected error occurred.",
            "예기치 않은 오류가\n발생했습니다.",
            "發生了未預期的錯誤。",
        ),
        MESSAGE_DOWNLOAD_ERROR=(
            "ダウンロードに失敗しました。\n通信環境を確認して\nOKを押してください。",
            "The download failed.\nCheck your connection and tap OK to try again.",
            "다운로드에 실패했습니다.\n통신 상태를 확인한 뒤\nOK를 눌러 주세요.",
            "下載失敗。\n請確認連線後按下OK重試。",
        ),
        MESSAGE_DOWNLOAD_FAIL_FREESPACE=(
            "端末の空き容量が足りません。\n容量を確保して\nOKを押してください。",
            "There is not enough free space.\nFree some and tap OK to try again.",
            "저장 공간이 부족합니다.\n공간을 확보한 뒤\nOK를 눌러 주세요.",
            "裝置的可用空間不足。\n請釋出空間後按下OK重試。",
        ),
    )


def build_grimoires_and_map():
    texts(
        MESSAGE_SHORTAGE_MANA=("マナが足りません。", "You do not have enough mana.", "마나가 부족합니다.", "瑪那不足。"),
        MESSAGE_NOT_EXSITS_GRIMOIRE=("魔導書が見つかりません。", "No grimoire was found.", "마도서를 찾을 수 없습니다.", "找不到魔導書。"),
        MESSAGE_ERROR_POWERUP_CAN_NOT=(
            "この魔導書は\nこれ以上強化できません。",
            "This grimoire cannot be powered up any further.",
            "이 마도서는 더 이상\n강화할 수 없습니다.",
            "這本魔導書無法再強化。",
        ),
        MESSAGE_SHORTAGE_GRIMOIRE=(
            "素材の魔導書が足りません。",
            "Some grimoires are missing.",
            "재료 마도서가 부족합니다.",
            "素材魔導書不足。",
        ),
        MESSAGE_START_RECOVERY_STAMINA=(
            "クリスタル%d個で\nスタミナを全回復しますか？",
            "Spend %d crystals to restore\nall your stamina?",
            "크리스탈 %d개로\n스태미나를 모두 회복할까요?",
            "要使用%d顆水晶\n完全恢復體力嗎？",
        ),
        MESSAGE_END_GUERRILLA_DUNGEON=(
            "このダンジョンは\n終了しました。",
            "This dungeon has closed.",
            "이 던전은 종료되었습니다.",
            "這座地下城已經關閉。",
        ),
        MESSAGE_UNDER_REQ_STAMINA=(
            "スタミナの上限が足りません。\nランクを上げて挑戦しましょう。",
            "Your maximum stamina is too low.\nRaise your rank first.",
            "최대 스태미나가 부족합니다.\n랭크를 올린 뒤 도전하세요.",
            "體力上限不足。\n請先提升等級。",
        ),
        MESSAGE_MAP_EVENT_NOT_EXISTS=(
            "開催中のイベントはありません。",
            "No event is being held right now.",
            "진행 중인 이벤트가 없습니다.",
            "目前沒有進行中的活動。",
        ),
    )


def build_gacha_and_shop():
    texts(
        # The next text follows this one directly.
        MESSAGE_GACHA_FULL_BOOKSHELF=(
            "本棚がいっぱいです。\n",
            "Your bookshelf is full.\n",
            "책장이 가득 찼습니다.\n",
            "書架已滿。\n",
        ),
        MESSAGE_OVERLIMIT_BOOK_GACHA=(
            "本棚を拡張するか、\n強化や売却で整理してください。",
            "Expand it, or make room by powering up or selling.",
            "책장을 확장하거나\n강화 또는 판매로 정리하세요.",
            "請擴充書架，\n或以強化、出售來整理。",
        ),
        MESSAGE_GACHA_LESS_PAIR_GACHA_TICKET=(
            "フレンドポイントが%d必要です。\n（所持：%d）",
            "A draw takes %d friend points.\nYou have %d.",
            "친구 포인트가 %d 필요합니다.\n(보유: %d)",
            "需要%d點友情點數。\n（持有：%d）",
        ),
        MESSAGE_ERROR_PERIOD_ALREADY_FINISHED=(
            "開催期間が終了しました。",
            "This offer has ended.",
            "기간이 종료되었습니다.",
            "活動期間已結束。",
        ),
        MESSAGE_GACHA_BUY_CHOCO=(
            "クリスタルが足りません。\n購入しますか？",
            "You do not have enough crystals.\nBuy some?",
            "크리스탈이 부족합니다.\n구매하시겠습니까?",
            "水晶不足。\n要購買嗎？",
        ),
        MESSAGE_MAX_BOOKSHELF=(
            "本棚はこれ以上\n拡張できません。",
            "Your bookshelf cannot be expanded any further.",
            "책장을 더 이상\n확장할 수 없습니다.",
            "書架無法再擴充。",
        ),
        MESSAGE_MAX_STAMINA=("スタミナは満タンです。", "Your stamina is already full.", "스태미나가 가득 찼습니다.", "體力已經全滿。"),
    )


def build_friends():
    texts(
        MESSAGE_APP_ALREADY_APPLICATION=(
            "すでにフレンド申請済みです。",
            "You have already sent this player a request.",
            "이미 친구 신청을 했습니다.",
            "已經送出好友申請。",
        ),
        MESSAGE_APP_ALREADY_FRIEND=("すでにフレンドです。", "You are already friends.", "이미 친구입니다.", "你們已經是好友。"),
        MESSAGE_OVERLIMIT_FRIEND=(
            "フレンド数が上限です。",
            "Your friend list is full.",
            "친구 수가 한도에 도달했습니다.",
            "好友人數已達上限。",
        ),
        MESSAGE_START_EXPAND_FRIENDS=(
            "クリスタル10個でフレンド枠を\n%d人増やしますか？（現在%d人）",
            "Spend 10 crystals on\n%d more friend slots?\n(Now: %d)",
            "크리스탈 10개로 친구 한도를\n%d명 늘릴까요? (현재 %d명)",
            "要用10個水晶增加%d個好友欄位嗎？\n（目前%d人）",
        ),
        MESSAGE_OVERLIMIT_DETECTION=(
            "相手のフレンド数が上限です。",
            "That player's friend list is full.",
            "상대의 친구 수가\n한도에 도달했습니다.",
            "對方的好友人數已達上限。",
        ),
        MESSAGE_TUTORIAL_INPUT_INVITATION_FAIL=(
            "招待コードが正しくありません。",
            "That invitation code is not valid.",
            "초대 코드가 올바르지 않습니다.",
            "邀請碼不正確。",
        ),
    )


def build_swords():
    texts(
        MESSAGE_ERROR_NO_EQUIPPED_ARM=("剣を装備していません。", "No sword is equipped.", "검을 장착하지 않았습니다.", "尚未裝備劍。"),
        MESSAGE_ERROR_ARMS_NOT_EXISTS=("剣が見つかりません。", "The sword was not found.", "검을 찾을 수 없습니다.", "找不到這把劍。"),
        MESSAGE_ERROR_ARM_LEVEL_OVERLIMIT=(
            "剣のレベルが上限です。",
            "This sword has reached its level limit.",
            "검의 레벨이 한도에 도달했습니다.",
            "劍的等級已達上限。",
        ),
        MESSAGE_ERROR_MATERIAL_SHORTAGE=(
            "素材が足りません。",
            "You do not have enough materials.",
            "재료가 부족합니다.",
            "素材不足。",
        ),
        MESSAGE_ERROR_MATERIAL_SPOT_CHARGE_YET=(
            "まだ素材がたまっていません。",
            "There is nothing to gather yet.",
            "아직 재료가 모이지 않았습니다.",
            "素材還沒有累積。",
        ),
        MESSAGE_ERROR_UNCONBINABLE_ARM=(
            "装備中やお気に入りの剣は\n素材にできません。",
            "Equipped and favourite swords cannot be used up.",
            "장착 중이거나 즐겨찾기한 검은\n재료로 쓸 수 없습니다.",
            "裝備中或最愛的劍\n無法當作素材。",
        ),
        MESSAGE_ERROR_IRREDUCIBLE_ARM=(
            "この剣は売却できません。",
            "This sword cannot be sold.",
            "이 검은 판매할 수 없습니다.",
            "這把劍無法出售。",
        ),
        MESSAGE_ERROR_NOT_REACHED_MAX_LEVEL=(
            "剣のレベルが\n最大に達していません。",
            "The sword has not reached its highest level.",
            "검이 최대 레벨에\n도달하지 않았습니다.",
            "劍尚未達到最高等級。",
        ),
        MESSAGE_ERROR_ALREADY_PROVIDED_ARM=(
            "剣はすでに受け取っています。",
            "You have already received your sword.",
            "검을 이미 받았습니다.",
            "你已經領取過劍。",
        ),
    )


def build_profile_and_codes():
    texts(
        MESSAGE_PROF_OVER_CHAR=("文字数が多すぎます。", "That is too many characters.", "글자 수가 너무 많습니다.", "字數太多了。"),
        MESSAGE_ERROR_7902=("コードが正しくありません。", "That code is not valid.", "코드가 올바르지 않습니다.", "序號不正確。"),
        MESSAGE_ERROR_7903=("このコードは使用済みです。", "That code has already been used.", "이미 사용된 코드입니다.", "這組序號已被使用。"),
        MESSAGE_ERROR_7904=("このコードは期限切れです。", "That code has expired.", "기한이 지난 코드입니다.", "這組序號已過期。"),
        MESSAGE_ERROR_7095=(
            "この特典は受け取り済みです。",
            "You have already received this reward.",
            "이미 받은 보상입니다.",
            "你已經領取過這項獎勵。",
        ),
        MESSAGE_ERROR_7906=(
            "このコードは現在使えません。",
            "That code cannot be used right now.",
            "지금은 사용할 수 없는 코드입니다.",
            "這組序號目前無法使用。",
        ),
    )
