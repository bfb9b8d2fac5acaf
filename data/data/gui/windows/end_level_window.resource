<?xml version="1.0" encoding="UTF-8"?>
<!-- The results of a won level, centred on the 1024 x 768 screen. The panel
     grows in with "appear_1"; each further row's bar grows from its left end
     with its own step: "appear_2" the level's score and time, "appear_3" the
     time bonus, "appear_4" the mana bonus, "appear_5" the stage's best score,
     "appear_6" its best time, "appear_7" the medal and the bonus coins,
     "appear_8" the way back. "appear_1" also sets every bar back to its left
     end, and "complete" shows the whole panel at once. There is no
     "working": the screen stays until "back_to_game", which the screen
     itself shows at the end, closes it. -->
<resources>
	<resource name="gui\windows\end_level_window" type="form">
		<models>
			<model name="panel" quad="212 114 600 540" grow="462 359 100 50">
				<state name="appear_1" frames="0 1" speed="0.4"/>
				<state name="complete" frames="1 1" speed="0.1"/>
			</model>
			<model name="title_box" quad="232 594 560 44"/>
			<model name="row_2" quad="242 530 540 48" grow="242 530 1 48">
				<state name="appear_1" frames="0 0" speed="0.1"/>
				<state name="appear_2" frames="0 1" speed="0.3"/>
				<state name="complete" frames="1 1" speed="0.1"/>
			</model>
			<model name="row_3" quad="242 476 540 48" grow="242 476 1 48">
				<state name="appear_1" frames="0 0" speed="0.1"/>
				<state name="appear_3" frames="0 1" speed="0.3"/>
				<state name="complete" frames="1 1" speed="0.1"/>
			</model>
			<model name="row_4" quad="242 422 540 48" grow="242 422 1 48">
				<state name="appear_1" frames="0 0" speed="0.1"/>
				<state name="appear_4" frames="0 1" speed="0.3"/>
				<state name="complete" frames="1 1" speed="0.1"/>
			</model>
			<model name="row_5" quad="242 368 540 48" grow="242 368 1 48">
				<state name="appear_1" frames="0 0" speed="0.1"/>
				<state name="appear_5" frames="0 1" speed="0.3"/>
				<state name="complete" frames="1 1" speed="0.1"/>
			</model>
			<model name="row_6" quad="242 314 540 48" grow="242 314 1 48">
				<state name="appear_1" frames="0 0" speed="0.1"/>
				<state name="appear_6" frames="0 1" speed="0.3"/>
				<state name="complete" frames="1 1" speed="0.1"/>
			</model>
			<model name="row_7" quad="242 240 540 64" grow="242 240 1 64">
				<state name="appear_1" frames="0 0" speed="0.1"/>
				<state name="appear_7" frames="0 1" speed="0.3"/>
				<state name="complete" frames="1 1" speed="0.1"/>
			</model>
			<model name="back_btn" quad="432 144 160 56" grow="512 172 1 1" uv="0.5 0.5" order="1">
				<state name="appear_8" frames="0 1" speed="0.3"/>
				<state name="complete" frames="1 1" speed="0.1"/>
			</model>
			<model name="label_2" quad="252 536 240 36"/>
			<model name="label_3" quad="252 482 240 36"/>
			<model name="label_4" quad="252 428 240 36"/>
			<model name="label_5" quad="252 374 240 36"/>
			<model name="label_6" quad="252 320 240 36"/>
			<model name="level_score_box" quad="492 536 120 36"/>
			<model name="level_time_0_box" quad="642 536 44 36"/>
			<model name="level_time_1_box" quad="686 536 14 36"/>
			<model name="level_time_2_box" quad="700 536 44 36"/>
			<model name="time_bonus_box" quad="492 482 120 36"/>
			<model name="mana_bonus_box" quad="492 428 120 36"/>
			<model name="best_score_box" quad="492 374 120 36"/>
			<model name="best_score_user_box" quad="622 374 150 36"/>
			<model name="best_time_0_box" quad="492 320 44 36"/>
			<model name="best_time_1_box" quad="536 320 14 36"/>
			<model name="best_time_2_box" quad="550 320 44 36"/>
			<model name="best_time_user_box" quad="622 320 150 36"/>
			<model name="user_time_0_box" quad="642 482 44 36"/>
			<model name="user_time_1_box" quad="686 482 14 36"/>
			<model name="user_time_2_box" quad="700 482 44 36"/>
			<model name="medal_bronze" quad="252 248 48 48" order="1"/>
			<model name="medal_silver" quad="252 248 48 48" order="1"/>
			<model name="medal_gold" quad="252 248 48 48" order="1"/>
			<model name="medal_bonus_box" quad="310 254 250 36"/>
			<model name="coins_label_box" quad="560 254 120 36"/>
			<model name="bonus_coins_box" quad="680 254 92 36"/>
			<model name="back_label_box" quad="432 144 160 56"/>
		</models>
		<shaders>
			<shader name="panel" diffuse="textures\hint_panel" clamp="true"/>
			<shader name="row_2" diffuse="textures\gradient"/>
			<shader name="row_3" diffuse="textures\gradient"/>
			<shader name="row_4" diffuse="textures\gradient"/>
			<shader name="row_5" diffuse="textures\gradient"/>
			<shader name="row_6" diffuse="textures\gradient"/>
			<shader name="row_7" diffuse="textures\gradient"/>
			<shader name="medal_bronze" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="medal_silver" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="medal_gold" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="back_btn" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
		</shaders>
		<form>
			<window name="panel" model="panel"/>
			<static name="title" helper="title_box" font_id="2" alignment="cc" text_id="RESULTS_TITLE"/>
			<window name="row_2" model="row_2"/>
			<window name="row_3" model="row_3"/>
			<window name="row_4" model="row_4"/>
			<window name="row_5" model="row_5"/>
			<window name="row_6" model="row_6"/>
			<window name="row_7" model="row_7"/>
			<static name="label_2" helper="label_2" font_id="0" alignment="lc" text_id="RESULTS_SCORE"/>
			<static name="label_3" helper="label_3" font_id="0" alignment="lc" text_id="RESULTS_TIME_BONUS"/>
			<static name="label_4" helper="label_4" font_id="0" alignment="lc" text_id="RESULTS_MANA_BONUS"/>
			<static name="label_5" helper="label_5" font_id="0" alignment="lc" text_id="RESULTS_BEST_SCORE"/>
			<static name="label_6" helper="label_6" font_id="0" alignment="lc" text_id="RESULTS_BEST_TIME"/>
			<static name="level_score" helper="level_score_box" font_id="1" alignment="rc" text="0"/>
			<static name="level_time_0" helper="level_time_0_box" font_id="1" alignment="cc" text="00"/>
			<static name="level_time_1" helper="level_time_1_box" font_id="1" alignment="cc" text=":"/>
			<static name="level_time_2" helper="level_time_2_box" font_id="1" alignment="cc" text="00"/>
			<!-- The level time's row the screen leaves as it is. -->
			<static name="user_time_0" helper="user_time_0_box" font_id="0" alignment="cc" text="--"/>
			<static name="user_time_1" helper="user_time_1_box" font_id="0" alignment="cc" text=":"/>
			<static name="user_time_2" helper="user_time_2_box" font_id="0" alignment="cc" text="--"/>
			<static name="time_bonus" helper="time_bonus_box" font_id="1" alignment="rc" text="0"/>
			<static name="mana_bonus" helper="mana_bonus_box" font_id="1" alignment="rc" text="0"/>
			<static name="best_score" helper="best_score_box" font_id="1" alignment="rc" text="0"/>
			<static name="best_score_user" helper="best_score_user_box" font_id="0" alignment="lc" text=""/>
			<static name="best_time_0" helper="best_time_0_box" font_id="1" alignment="cc" text="00"/>
			<static name="best_time_1" helper="best_time_1_box" font_id="1" alignment="cc" text=":"/>
			<static name="best_time_2" helper="best_time_2_box" font_id="1" alignment="cc" text="00"/>
			<static name="best_time_user" helper="best_time_user_box" font_id="0" alignment="lc" text=""/>
			<window name="medal_bronze" model="medal_bronze" color="0.80 0.50 0.25 1" visible="false"/>
			<window name="medal_silver" model="medal_silver" color="0.80 0.82 0.88 1" visible="false"/>
			<window name="medal_gold" model="medal_gold" color="1.00 0.84 0.20 1" visible="false"/>
			<static name="medal_bonus_text" helper="medal_bonus_box" font_id="0" alignment="lc" text_id="no_bonus"/>
			<static name="coins_label" helper="coins_label_box" font_id="0" alignment="rc" text_id="RESULTS_COINS"/>
			<static name="bonus_coins" helper="bonus_coins_box" font_id="1" alignment="rc" text="0"/>
			<button name="back_to_game" model="back_btn" visible="false" select_sound="audio\game\button_select">
				<static name="label" helper="back_label_box" font_id="0" alignment="cc" text_id="RESULTS_BACK"/>
			</button>
		</form>
	</resource>
</resources>
