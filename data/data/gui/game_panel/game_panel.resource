<?xml version="1.0" encoding="UTF-8"?>
<!-- The in-game panel, a column on the left of the 1024 x 768 screen: level
     name, score, coins, keys, the clock with its medals, the mana flask, the
     five totem slots, the sand timer's place and the menu button. The clock
     shade and hand, the flask and its bubbles move through their "main" state
     as time and mana are used; the medals, the alarm and the bonus glows
     play the states the panel names. The boxes are text helpers. -->
<resources>
	<resource name="gui\game_panel\game_panel" type="form">
		<models>
			<model name="back" quad="8 8 200 752" grow="8 758 200 2">
				<state name="start" frames="0 1" speed="0.4"/>
			</model>
			<model name="title_box" quad="16 712 184 36"/>
			<model name="score_box" quad="16 670 184 32"/>
			<model name="coin" quad="24 622 36 36"/>
			<model name="coins_box" quad="68 622 124 36"/>
			<model name="crystal" quad="24 572 40 40"/>
			<model name="keys_left_box" quad="68 574 44 36"/>
			<model name="keys_center_box" quad="112 574 20 36"/>
			<model name="keys_right_box" quad="132 574 60 36"/>
			<model name="clock_back" quad="24 520 168 36"/>
			<model name="clock_shade2" quad="24 520 168 36" grow="24 520 1 36" order="1">
				<state name="main" frames="0 1" speed="1"/>
			</model>
			<model name="clock_arrow" quad="188 512 8 52" grow="24 512 8 52" order="2">
				<state name="main" frames="0 1" speed="1"/>
			</model>
			<model name="medal_gold" quad="40 470 40 40" grow="60 490 1 1" order="1">
				<state name="gold" frames="0 1" speed="0.3"/>
				<state name="gold_end" frames="0 0" speed="0.3"/>
			</model>
			<model name="medal_silver" quad="92 470 40 40" grow="112 490 1 1" order="1">
				<state name="silver" frames="0 1" speed="0.3"/>
				<state name="silver_end" frames="0 0" speed="0.3"/>
			</model>
			<model name="medal_bronze" quad="144 470 40 40" grow="164 490 1 1" order="1">
				<state name="bronze" frames="0 1" speed="0.3"/>
				<state name="bronze_end" frames="0 0" speed="0.3"/>
			</model>
			<model name="alarm_glow" quad="20 516 176 44" grow="108 538 1 1" order="3">
				<state name="alarm" frames="0 1" speed="0.5"/>
			</model>
			<model name="colba_back" quad="56 300 104 160"/>
			<model name="colba_full" quad="60 304 96 140" grow="60 304 96 1" uv="0.25 0.5" order="1">
				<state name="main" frames="0 1" speed="1"/>
			</model>
			<model name="colba_full_top" quad="60 440 96 8" grow="60 304 96 8" order="2">
				<state name="main" frames="0 1" speed="1"/>
			</model>
			<model name="bubbles_mana" quad="72 304 24 130" grow="72 304 24 1" order="2">
				<state name="main" frames="0 1" speed="1"/>
			</model>
			<model name="bubbles_top" quad="112 420 24 24" grow="112 304 24 24" order="3">
				<state name="main" frames="0 1" speed="1"/>
			</model>
			<model name="mana_glow" quad="52 440 112 28" grow="108 454 1 1" order="4">
				<state name="mana" frames="0 1" speed="0.5"/>
			</model>
			<model name="mana_bonus_box" quad="16 262 184 30"/>
			<model name="totem_inactive_0" quad="16 214 34 34" uv="0.25 0.5"/>
			<model name="totem_0" quad="16 214 34 34" order="1"/>
			<model name="coin4" quad="23 221 20 20" order="2"/>
			<model name="level_1_0" quad="16 202 10 10" order="2"/>
			<model name="level_2_0" quad="27 202 10 10" order="2"/>
			<model name="level_3_0" quad="38 202 10 10" order="2"/>
			<model name="totem_inactive_1" quad="54 214 34 34" uv="0.25 0.5"/>
			<model name="totem_1" quad="54 214 34 34" order="1"/>
			<model name="coin3" quad="61 221 20 20" order="2"/>
			<model name="level_1_1" quad="54 202 10 10" order="2"/>
			<model name="level_2_1" quad="65 202 10 10" order="2"/>
			<model name="level_3_1" quad="76 202 10 10" order="2"/>
			<model name="totem_inactive_2" quad="92 214 34 34" uv="0.25 0.5"/>
			<model name="totem_2" quad="92 214 34 34" order="1"/>
			<model name="coin2" quad="99 221 20 20" order="2"/>
			<model name="level_1_2" quad="92 202 10 10" order="2"/>
			<model name="level_2_2" quad="103 202 10 10" order="2"/>
			<model name="level_3_2" quad="114 202 10 10" order="2"/>
			<model name="totem_inactive_3" quad="130 214 34 34" uv="0.25 0.5"/>
			<model name="totem_3" quad="130 214 34 34" order="1"/>
			<model name="coin1" quad="137 221 20 20" order="2"/>
			<model name="level_1_3" quad="130 202 10 10" order="2"/>
			<model name="level_2_3" quad="141 202 10 10" order="2"/>
			<model name="level_3_3" quad="152 202 10 10" order="2"/>
			<model name="totem_inactive_4" quad="168 214 34 34" uv="0.25 0.5"/>
			<model name="totem_4" quad="168 214 34 34" order="1"/>
			<model name="coin0" quad="175 221 20 20" order="2"/>
			<model name="level_1_4" quad="168 202 10 10" order="2"/>
			<model name="level_2_4" quad="179 202 10 10" order="2"/>
			<model name="level_3_4" quad="190 202 10 10" order="2"/>
			<model name="popup_box" quad="0 0 260 40"/>
			<model name="sand_back" quad="16 100 184 90"/>
			<model name="sand_glow" quad="12 96 192 98" grow="108 145 1 1" order="1">
				<state name="sand" frames="0 1" speed="0.5"/>
			</model>
			<model name="sand_bonus_box" quad="16 64 184 30"/>
			<model name="menu_button" quad="28 16 160 40" uv="0.5 0.5" order="1"/>
		</models>
		<shaders>
			<shader name="back" diffuse="textures\hint_panel"/>
			<shader name="coin" diffuse="textures\chip_key" opacity="textures\chip_key_mask"/>
			<shader name="crystal" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="clock_back" diffuse="textures\gradient"/>
			<shader name="clock_shade2" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="clock_arrow" diffuse="textures\white"/>
			<shader name="medal_gold" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="medal_silver" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="medal_bronze" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="alarm_glow" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="colba_back" diffuse="textures\gradient"/>
			<shader name="colba_full" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="colba_full_top" diffuse="textures\white"/>
			<shader name="bubbles_mana" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="bubbles_top" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="mana_glow" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="totem_inactive_0" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="totem_0" diffuse="textures\check_looks" sanim="SSAT_NET" swidth="4" sheight="3" sfcount="12" sspeed="0"/>
			<shader name="coin4" diffuse="textures\chip_key" opacity="textures\chip_key_mask"/>
			<shader name="level_1_0" diffuse="textures\white"/>
			<shader name="level_2_0" diffuse="textures\white"/>
			<shader name="level_3_0" diffuse="textures\white"/>
			<shader name="totem_inactive_1" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="totem_1" diffuse="textures\check_looks" sanim="SSAT_NET" swidth="4" sheight="3" sfcount="12" sspeed="0"/>
			<shader name="coin3" diffuse="textures\chip_key" opacity="textures\chip_key_mask"/>
			<shader name="level_1_1" diffuse="textures\white"/>
			<shader name="level_2_1" diffuse="textures\white"/>
			<shader name="level_3_1" diffuse="textures\white"/>
			<shader name="totem_inactive_2" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="totem_2" diffuse="textures\check_looks" sanim="SSAT_NET" swidth="4" sheight="3" sfcount="12" sspeed="0"/>
			<shader name="coin2" diffuse="textures\chip_key" opacity="textures\chip_key_mask"/>
			<shader name="level_1_2" diffuse="textures\white"/>
			<shader name="level_2_2" diffuse="textures\white"/>
			<shader name="level_3_2" diffuse="textures\white"/>
			<shader name="totem_inactive_3" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="totem_3" diffuse="textures\check_looks" sanim="SSAT_NET" swidth="4" sheight="3" sfcount="12" sspeed="0"/>
			<shader name="coin1" diffuse="textures\chip_key" opacity="textures\chip_key_mask"/>
			<shader name="level_1_3" diffuse="textures\white"/>
			<shader name="level_2_3" diffuse="textures\white"/>
			<shader name="level_3_3" diffuse="textures\white"/>
			<shader name="totem_inactive_4" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="totem_4" diffuse="textures\check_looks" sanim="SSAT_NET" swidth="4" sheight="3" sfcount="12" sspeed="0"/>
			<shader name="coin0" diffuse="textures\chip_key" opacity="textures\chip_key_mask"/>
			<shader name="level_1_4" diffuse="textures\white"/>
			<shader name="level_2_4" diffuse="textures\white"/>
			<shader name="level_3_4" diffuse="textures\white"/>
			<shader name="sand_back" diffuse="textures\gradient"/>
			<shader name="sand_glow" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="menu_button" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
		</shaders>
		<form>
			<window name="back" model="back"/>
			<static name="level_name" helper="title_box" font_id="1" alignment="cc" text=""/>
			<static name="score" helper="score_box" font_id="1" alignment="cc" text="0"/>
			<window name="coin" model="coin"/>
			<static name="coins_number" helper="coins_box" font_id="0" alignment="lc" text="0"/>
			<window name="crystal" model="crystal"/>
			<static name="keys_left" helper="keys_left_box" font_id="0" alignment="cc" text=""/>
			<static name="keys_center" helper="keys_center_box" font_id="0" alignment="cc" text=""/>
			<static name="keys_right" helper="keys_right_box" font_id="0" alignment="cc" text=""/>
			<window name="clock_back" model="clock_back"/>
			<window name="clock_shade2" model="clock_shade2"/>
			<window name="clock_arrow" model="clock_arrow"/>
			<window name="medal_gold" model="medal_gold"/>
			<window name="medal_silver" model="medal_silver"/>
			<window name="medal_bronze" model="medal_bronze"/>
			<window name="alarm_glow" model="alarm_glow"/>
			<window name="colba_back" model="colba_back"/>
			<window name="colba_full" model="colba_full"/>
			<window name="colba_full_top" model="colba_full_top"/>
			<window name="bubbles_mana" model="bubbles_mana"/>
			<window name="bubbles_top" model="bubbles_top"/>
			<window name="mana_glow" model="mana_glow"/>
			<static name="mana_bonus_score" helper="mana_bonus_box" font_id="0" alignment="cc" text=""/>
			<window name="totem_inactive_0" model="totem_inactive_0"/>
			<checkbox name="totem_0" model="totem_0"/>
			<window name="coin4" model="coin4"/>
			<window name="level_1_0" model="level_1_0"/>
			<window name="level_2_0" model="level_2_0"/>
			<window name="level_3_0" model="level_3_0"/>
			<window name="totem_inactive_1" model="totem_inactive_1"/>
			<checkbox name="totem_1" model="totem_1"/>
			<window name="coin3" model="coin3"/>
			<window name="level_1_1" model="level_1_1"/>
			<window name="level_2_1" model="level_2_1"/>
			<window name="level_3_1" model="level_3_1"/>
			<window name="totem_inactive_2" model="totem_inactive_2"/>
			<checkbox name="totem_2" model="totem_2"/>
			<window name="coin2" model="coin2"/>
			<window name="level_1_2" model="level_1_2"/>
			<window name="level_2_2" model="level_2_2"/>
			<window name="level_3_2" model="level_3_2"/>
			<window name="totem_inactive_3" model="totem_inactive_3"/>
			<checkbox name="totem_3" model="totem_3"/>
			<window name="coin1" model="coin1"/>
			<window name="level_1_3" model="level_1_3"/>
			<window name="level_2_3" model="level_2_3"/>
			<window name="level_3_3" model="level_3_3"/>
			<window name="totem_inactive_4" model="totem_inactive_4"/>
			<checkbox name="totem_4" model="totem_4"/>
			<window name="coin0" model="coin0"/>
			<window name="level_1_4" model="level_1_4"/>
			<window name="level_2_4" model="level_2_4"/>
			<window name="level_3_4" model="level_3_4"/>
			<static name="icons_popup_text" helper="popup_box" font_id="0" alignment="lc" text=""/>
			<window name="sand_back" model="sand_back"/>
			<window name="sand_glow" model="sand_glow"/>
			<static name="sand_bonus_score" helper="sand_bonus_box" font_id="0" alignment="cc" text=""/>
			<button name="menu_button" model="menu_button" select_sound="audio\game\button_select">
				<static name="label" helper="menu_button" font_id="0" alignment="cc" text_id="PANEL_MENU"/>
			</button>
		</form>
	</resource>
</resources>
