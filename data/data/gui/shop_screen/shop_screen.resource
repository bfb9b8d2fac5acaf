<?xml version="1.0" encoding="UTF-8"?>
<!-- The shop, on the 1024 x 768 screen: thirteen goods in a grid, each with
     its selection glow, main window, five level pictures, two effect
     windows for the upgrades 3 and 4, a give animation, a buy effect, a
     help button and a buy button with its caption and price; the three
     slots with their remove buttons; back, play, the coin display and the
     tooltip text. The lamp's "working" loops while the shop works; there is
     no "appear", so the fade alone brings the shop in. Every window that
     shows a picture has a model of its own. Generated pictures stand in for
     the art. -->
<resources>
	<resource name="gui\shop_screen\shop_screen" type="form">
		<models>
			<model name="back" quad="0 0 1024 768" />
			<model name="lamp" quad="972 716 40 40" grow="982 726 20 20">
				<state name="working" frames="0 1" speed="1"/>
			</model>
			<model name="crystals_select" quad="62 630 100 100" />
			<model name="crystals" quad="72 640 80 80" />
			<model name="crystals_0" quad="72 640 80 80" uv="0.25 0.5"/>
			<model name="crystals_1" quad="72 640 80 80" uv="0.25 0.5"/>
			<model name="crystals_2" quad="72 640 80 80" uv="0.25 0.5"/>
			<model name="crystals_3" quad="72 640 80 80" uv="0.25 0.5"/>
			<model name="crystals_4" quad="72 640 80 80" uv="0.25 0.5"/>
			<model name="crystals_sfx_1" quad="128 696 24 24" />
			<model name="crystals_sfx_2" quad="104 696 24 24" />
			<model name="crystals_give" quad="52 620 120 120" grow="102 670 20 20">
				<state name="give" frames="0 1" speed="0.5"/>
			</model>
			<model name="crystals_buy_fx" quad="72 640 80 80" grow="102 670 20 20">
				<state name="give" frames="0 1" speed="0.5"/>
			</model>
			<model name="crystals_help" quad="162 690 36 36" uv="0.5 0.5"/>
			<model name="crystals_buy" quad="32 560 160 40" uv="0.5 0.5"/>
			<model name="crystals_text_box" quad="36 560 90 40" />
			<model name="crystals_price_box" quad="128 560 60 40" />
			<model name="scroll_select" quad="264 630 100 100" />
			<model name="scroll" quad="274 640 80 80" />
			<model name="scroll_0" quad="274 640 80 80" uv="0.25 0.5"/>
			<model name="scroll_1" quad="274 640 80 80" uv="0.25 0.5"/>
			<model name="scroll_2" quad="274 640 80 80" uv="0.25 0.5"/>
			<model name="scroll_3" quad="274 640 80 80" uv="0.25 0.5"/>
			<model name="scroll_4" quad="274 640 80 80" uv="0.25 0.5"/>
			<model name="scroll_sfx_1" quad="330 696 24 24" />
			<model name="scroll_sfx_2" quad="306 696 24 24" />
			<model name="scroll_give" quad="254 620 120 120" grow="304 670 20 20">
				<state name="give" frames="0 1" speed="0.5"/>
			</model>
			<model name="scroll_buy_fx" quad="274 640 80 80" grow="304 670 20 20">
				<state name="give" frames="0 1" speed="0.5"/>
			</model>
			<model name="scroll_help" quad="364 690 36 36" uv="0.5 0.5"/>
			<model name="scroll_buy" quad="234 560 160 40" uv="0.5 0.5"/>
			<model name="scroll_text_box" quad="238 560 90 40" />
			<model name="scroll_price_box" quad="330 560 60 40" />
			<model name="coins_select" quad="466 630 100 100" />
			<model name="coins" quad="476 640 80 80" />
			<model name="coins_0" quad="476 640 80 80" uv="0.25 0.5"/>
			<model name="coins_1" quad="476 640 80 80" uv="0.25 0.5"/>
			<model name="coins_2" quad="476 640 80 80" uv="0.25 0.5"/>
			<model name="coins_3" quad="476 640 80 80" uv="0.25 0.5"/>
			<model name="coins_4" quad="476 640 80 80" uv="0.25 0.5"/>
			<model name="coins_sfx_1" quad="532 696 24 24" />
			<model name="coins_sfx_2" quad="508 696 24 24" />
			<model name="coins_give" quad="456 620 120 120" grow="506 670 20 20">
				<state name="give" frames="0 1" speed="0.5"/>
			</model>
			<model name="coins_buy_fx" quad="476 640 80 80" grow="506 670 20 20">
				<state name="give" frames="0 1" speed="0.5"/>
			</model>
			<model name="coins_help" quad="566 690 36 36" uv="0.5 0.5"/>
			<model name="coins_buy" quad="436 560 160 40" uv="0.5 0.5"/>
			<model name="coins_text_box" quad="440 560 90 40" />
			<model name="coins_price_box" quad="532 560 60 40" />
			<model name="mana_select" quad="668 630 100 100" />
			<model name="mana" quad="678 640 80 80" />
			<model name="mana_0" quad="678 640 80 80" uv="0.25 0.5"/>
			<model name="mana_1" quad="678 640 80 80" uv="0.25 0.5"/>
			<model name="mana_2" quad="678 640 80 80" uv="0.25 0.5"/>
			<model name="mana_3" quad="678 640 80 80" uv="0.25 0.5"/>
			<model name="mana_4" quad="678 640 80 80" uv="0.25 0.5"/>
			<model name="mana_sfx_1" quad="734 696 24 24" />
			<model name="mana_sfx_2" quad="710 696 24 24" />
			<model name="mana_give" quad="658 620 120 120" grow="708 670 20 20">
				<state name="give" frames="0 1" speed="0.5"/>
			</model>
			<model name="mana_buy_fx" quad="678 640 80 80" grow="708 670 20 20">
				<state name="give" frames="0 1" speed="0.5"/>
			</model>
			<model name="mana_help" quad="768 690 36 36" uv="0.5 0.5"/>
			<model name="mana_buy" quad="638 560 160 40" uv="0.5 0.5"/>
			<model name="mana_text_box" quad="642 560 90 40" />
			<model name="mana_price_box" quad="734 560 60 40" />
			<model name="clock_select" quad="870 630 100 100" />
			<model name="clock" quad="880 640 80 80" />
			<model name="clock_0" quad="880 640 80 80" uv="0.25 0.5"/>
			<model name="clock_1" quad="880 640 80 80" uv="0.25 0.5"/>
			<model name="clock_2" quad="880 640 80 80" uv="0.25 0.5"/>
			<model name="clock_3" quad="880 640 80 80" uv="0.25 0.5"/>
			<model name="clock_4" quad="880 640 80 80" uv="0.25 0.5"/>
			<model name="clock_sfx_1" quad="936 696 24 24" />
			<model name="clock_sfx_2" quad="912 696 24 24" />
			<model name="clock_give" quad="860 620 120 120" grow="910 670 20 20">
				<state name="give" frames="0 1" speed="0.5"/>
			</model>
			<model name="clock_buy_fx" quad="880 640 80 80" grow="910 670 20 20">
				<state name="give" frames="0 1" speed="0.5"/>
			</model>
			<model name="clock_help" quad="970 690 36 36" uv="0.5 0.5"/>
			<model name="clock_buy" quad="840 560 160 40" uv="0.5 0.5"/>
			<model name="clock_text_box" quad="844 560 90 40" />
			<model name="clock_price_box" quad="936 560 60 40" />
			<model name="linear_explosion_select" quad="62 440 100 100" />
			<model name="linear_explosion" quad="72 450 80 80" />
			<model name="linear_explosion_0" quad="72 450 80 80" uv="0.25 0.5"/>
			<model name="linear_explosion_1" quad="72 450 80 80" uv="0.25 0.5"/>
			<model name="linear_explosion_2" quad="72 450 80 80" uv="0.25 0.5"/>
			<model name="linear_explosion_3" quad="72 450 80 80" uv="0.25 0.5"/>
			<model name="linear_explosion_4" quad="72 450 80 80" uv="0.25 0.5"/>
			<model name="linear_explosion_sfx_1" quad="128 506 24 24" />
			<model name="linear_explosion_sfx_2" quad="104 506 24 24" />
			<model name="linear_explosion_give" quad="52 430 120 120" grow="102 480 20 20">
				<state name="give" frames="0 1" speed="0.5"/>
			</model>
			<model name="linear_explosion_buy_fx" quad="72 450 80 80" grow="102 480 20 20">
				<state name="give" frames="0 1" speed="0.5"/>
			</model>
			<model name="linear_explosion_help" quad="162 500 36 36" uv="0.5 0.5"/>
			<model name="linear_explosion_buy" quad="32 370 160 40" uv="0.5 0.5"/>
			<model name="linear_explosion_text_box" quad="36 370 90 40" />
			<model name="linear_explosion_price_box" quad="128 370 60 40" />
			<model name="point_explosion_select" quad="264 440 100 100" />
			<model name="point_explosion" quad="274 450 80 80" />
			<model name="point_explosion_0" quad="274 450 80 80" uv="0.25 0.5"/>
			<model name="point_explosion_1" quad="274 450 80 80" uv="0.25 0.5"/>
			<model name="point_explosion_2" quad="274 450 80 80" uv="0.25 0.5"/>
			<model name="point_explosion_3" quad="274 450 80 80" uv="0.25 0.5"/>
			<model name="point_explosion_4" quad="274 450 80 80" uv="0.25 0.5"/>
			<model name="point_explosion_sfx_1" quad="330 506 24 24" />
			<model name="point_explosion_sfx_2" quad="306 506 24 24" />
			<model name="point_explosion_give" quad="254 430 120 120" grow="304 480 20 20">
				<state name="give" frames="0 1" speed="0.5"/>
			</model>
			<model name="point_explosion_buy_fx" quad="274 450 80 80" grow="304 480 20 20">
				<state name="give" frames="0 1" speed="0.5"/>
			</model>
			<model name="point_explosion_help" quad="364 500 36 36" uv="0.5 0.5"/>
			<model name="point_explosion_buy" quad="234 370 160 40" uv="0.5 0.5"/>
			<model name="point_explosion_text_box" quad="238 370 90 40" />
			<model name="point_explosion_price_box" quad="330 370 60 40" />
			<model name="color_discard_select" quad="466 440 100 100" />
			<model name="color_discard" quad="476 450 80 80" />
			<model name="color_discard_0" quad="476 450 80 80" uv="0.25 0.5"/>
			<model name="color_discard_1" quad="476 450 80 80" uv="0.25 0.5"/>
			<model name="color_discard_2" quad="476 450 80 80" uv="0.25 0.5"/>
			<model name="color_discard_3" quad="476 450 80 80" uv="0.25 0.5"/>
			<model name="color_discard_4" quad="476 450 80 80" uv="0.25 0.5"/>
			<model name="color_discard_sfx_1" quad="532 506 24 24" />
			<model name="color_discard_sfx_2" quad="508 506 24 24" />
			<model name="color_discard_give" quad="456 430 120 120" grow="506 480 20 20">
				<state name="give" frames="0 1" speed="0.5"/>
			</model>
			<model name="color_discard_buy_fx" quad="476 450 80 80" grow="506 480 20 20">
				<state name="give" frames="0 1" speed="0.5"/>
			</model>
			<model name="color_discard_help" quad="566 500 36 36" uv="0.5 0.5"/>
			<model name="color_discard_buy" quad="436 370 160 40" uv="0.5 0.5"/>
			<model name="color_discard_text_box" quad="440 370 90 40" />
			<model name="color_discard_price_box" quad="532 370 60 40" />
			<model name="totem_time_select" quad="668 440 100 100" />
			<model name="totem_time" quad="678 450 80 80" />
			<model name="totem_time_0" quad="678 450 80 80" uv="0.25 0.5"/>
			<model name="totem_time_1" quad="678 450 80 80" uv="0.25 0.5"/>
			<model name="totem_time_2" quad="678 450 80 80" uv="0.25 0.5"/>
			<model name="totem_time_3" quad="678 450 80 80" uv="0.25 0.5"/>
			<model name="totem_time_4" quad="678 450 80 80" uv="0.25 0.5"/>
			<model name="totem_time_sfx_1" quad="734 506 24 24" />
			<model name="totem_time_sfx_2" quad="710 506 24 24" />
			<model name="totem_time_give" quad="658 430 120 120" grow="708 480 20 20">
				<state name="give" frames="0 1" speed="0.5"/>
			</model>
			<model name="totem_time_buy_fx" quad="678 450 80 80" grow="708 480 20 20">
				<state name="give" frames="0 1" speed="0.5"/>
			</model>
			<model name="totem_time_help" quad="768 500 36 36" uv="0.5 0.5"/>
			<model name="totem_time_buy" quad="638 370 160 40" uv="0.5 0.5"/>
			<model name="totem_time_text_box" quad="642 370 90 40" />
			<model name="totem_time_price_box" quad="734 370 60 40" />
			<model name="totem_shuffle_select" quad="870 440 100 100" />
			<model name="totem_shuffle" quad="880 450 80 80" />
			<model name="totem_shuffle_0" quad="880 450 80 80" uv="0.25 0.5"/>
			<model name="totem_shuffle_1" quad="880 450 80 80" uv="0.25 0.5"/>
			<model name="totem_shuffle_2" quad="880 450 80 80" uv="0.25 0.5"/>
			<model name="totem_shuffle_3" quad="880 450 80 80" uv="0.25 0.5"/>
			<model name="totem_shuffle_4" quad="880 450 80 80" uv="0.25 0.5"/>
			<model name="totem_shuffle_sfx_1" quad="936 506 24 24" />
			<model name="totem_shuffle_sfx_2" quad="912 506 24 24" />
			<model name="totem_shuffle_give" quad="860 430 120 120" grow="910 480 20 20">
				<state name="give" frames="0 1" speed="0.5"/>
			</model>
			<model name="totem_shuffle_buy_fx" quad="880 450 80 80" grow="910 480 20 20">
				<state name="give" frames="0 1" speed="0.5"/>
			</model>
			<model name="totem_shuffle_help" quad="970 500 36 36" uv="0.5 0.5"/>
			<model name="totem_shuffle_buy" quad="840 370 160 40" uv="0.5 0.5"/>
			<model name="totem_shuffle_text_box" quad="844 370 90 40" />
			<model name="totem_shuffle_price_box" quad="936 370 60 40" />
			<model name="totem_discard_select" quad="62 250 100 100" />
			<model name="totem_discard" quad="72 260 80 80" />
			<model name="totem_discard_0" quad="72 260 80 80" uv="0.25 0.5"/>
			<model name="totem_discard_1" quad="72 260 80 80" uv="0.25 0.5"/>
			<model name="totem_discard_2" quad="72 260 80 80" uv="0.25 0.5"/>
			<model name="totem_discard_3" quad="72 260 80 80" uv="0.25 0.5"/>
			<model name="totem_discard_4" quad="72 260 80 80" uv="0.25 0.5"/>
			<model name="totem_discard_sfx_1" quad="128 316 24 24" />
			<model name="totem_discard_sfx_2" quad="104 316 24 24" />
			<model name="totem_discard_give" quad="52 240 120 120" grow="102 290 20 20">
				<state name="give" frames="0 1" speed="0.5"/>
			</model>
			<model name="totem_discard_buy_fx" quad="72 260 80 80" grow="102 290 20 20">
				<state name="give" frames="0 1" speed="0.5"/>
			</model>
			<model name="totem_discard_help" quad="162 310 36 36" uv="0.5 0.5"/>
			<model name="totem_discard_buy" quad="32 180 160 40" uv="0.5 0.5"/>
			<model name="totem_discard_text_box" quad="36 180 90 40" />
			<model name="totem_discard_price_box" quad="128 180 60 40" />
			<model name="totem_explosion_select" quad="264 250 100 100" />
			<model name="totem_explosion" quad="274 260 80 80" />
			<model name="totem_explosion_0" quad="274 260 80 80" uv="0.25 0.5"/>
			<model name="totem_explosion_1" quad="274 260 80 80" uv="0.25 0.5"/>
			<model name="totem_explosion_2" quad="274 260 80 80" uv="0.25 0.5"/>
			<model name="totem_explosion_3" quad="274 260 80 80" uv="0.25 0.5"/>
			<model name="totem_explosion_4" quad="274 260 80 80" uv="0.25 0.5"/>
			<model name="totem_explosion_sfx_1" quad="330 316 24 24" />
			<model name="totem_explosion_sfx_2" quad="306 316 24 24" />
			<model name="totem_explosion_give" quad="254 240 120 120" grow="304 290 20 20">
				<state name="give" frames="0 1" speed="0.5"/>
			</model>
			<model name="totem_explosion_buy_fx" quad="274 260 80 80" grow="304 290 20 20">
				<state name="give" frames="0 1" speed="0.5"/>
			</model>
			<model name="totem_explosion_help" quad="364 310 36 36" uv="0.5 0.5"/>
			<model name="totem_explosion_buy" quad="234 180 160 40" uv="0.5 0.5"/>
			<model name="totem_explosion_text_box" quad="238 180 90 40" />
			<model name="totem_explosion_price_box" quad="330 180 60 40" />
			<model name="totem_bomb_select" quad="466 250 100 100" />
			<model name="totem_bomb" quad="476 260 80 80" />
			<model name="totem_bomb_0" quad="476 260 80 80" uv="0.25 0.5"/>
			<model name="totem_bomb_1" quad="476 260 80 80" uv="0.25 0.5"/>
			<model name="totem_bomb_2" quad="476 260 80 80" uv="0.25 0.5"/>
			<model name="totem_bomb_3" quad="476 260 80 80" uv="0.25 0.5"/>
			<model name="totem_bomb_4" quad="476 260 80 80" uv="0.25 0.5"/>
			<model name="totem_bomb_sfx_1" quad="532 316 24 24" />
			<model name="totem_bomb_sfx_2" quad="508 316 24 24" />
			<model name="totem_bomb_give" quad="456 240 120 120" grow="506 290 20 20">
				<state name="give" frames="0 1" speed="0.5"/>
			</model>
			<model name="totem_bomb_buy_fx" quad="476 260 80 80" grow="506 290 20 20">
				<state name="give" frames="0 1" speed="0.5"/>
			</model>
			<model name="totem_bomb_help" quad="566 310 36 36" uv="0.5 0.5"/>
			<model name="totem_bomb_buy" quad="436 180 160 40" uv="0.5 0.5"/>
			<model name="totem_bomb_text_box" quad="440 180 90 40" />
			<model name="totem_bomb_price_box" quad="532 180 60 40" />
			<model name="totem_0" quad="640 30 80 80" uv="0.25 0.5"/>
			<model name="totem_0_b" quad="696 86 28 28" uv="0.5 0.5"/>
			<model name="totem_1" quad="750 30 80 80" uv="0.25 0.5"/>
			<model name="totem_1_b" quad="806 86 28 28" uv="0.5 0.5"/>
			<model name="totem_2" quad="860 30 80 80" uv="0.25 0.5"/>
			<model name="totem_2_b" quad="916 86 28 28" uv="0.5 0.5"/>
			<model name="back_button" quad="20 40 160 56" uv="0.5 0.5"/>
			<model name="play_button" quad="200 40 160 56" uv="0.5 0.5"/>
			<model name="coins_box" quad="400 40 200 56" />
			<model name="popup_box" quad="0 0 260 36" />
		</models>
		<shaders>
			<shader name="back" diffuse="textures\backdrop" />
			<shader name="lamp" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="crystals_select" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="crystals" diffuse="textures\white" opacity="textures\white_mask"/>
			<shader name="crystals_0" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="crystals_1" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="crystals_2" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="crystals_3" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="crystals_4" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="crystals_sfx_1" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="crystals_sfx_2" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="crystals_give" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="crystals_buy_fx" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="crystals_help" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="crystals_buy" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="scroll_select" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="scroll" diffuse="textures\white" opacity="textures\white_mask"/>
			<shader name="scroll_0" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="scroll_1" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="scroll_2" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="scroll_3" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="scroll_4" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="scroll_sfx_1" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="scroll_sfx_2" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="scroll_give" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="scroll_buy_fx" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="scroll_help" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="scroll_buy" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="coins_select" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="coins" diffuse="textures\white" opacity="textures\white_mask"/>
			<shader name="coins_0" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="coins_1" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="coins_2" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="coins_3" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="coins_4" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="coins_sfx_1" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="coins_sfx_2" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="coins_give" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="coins_buy_fx" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="coins_help" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="coins_buy" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="mana_select" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="mana" diffuse="textures\white" opacity="textures\white_mask"/>
			<shader name="mana_0" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="mana_1" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="mana_2" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="mana_3" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="mana_4" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="mana_sfx_1" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="mana_sfx_2" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="mana_give" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="mana_buy_fx" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="mana_help" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="mana_buy" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="clock_select" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="clock" diffuse="textures\white" opacity="textures\white_mask"/>
			<shader name="clock_0" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="clock_1" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="clock_2" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="clock_3" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="clock_4" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="clock_sfx_1" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="clock_sfx_2" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="clock_give" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="clock_buy_fx" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="clock_help" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="clock_buy" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="linear_explosion_select" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="linear_explosion" diffuse="textures\white" opacity="textures\white_mask"/>
			<shader name="linear_explosion_0" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="linear_explosion_1" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="linear_explosion_2" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="linear_explosion_3" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="linear_explosion_4" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="linear_explosion_sfx_1" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="linear_explosion_sfx_2" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="linear_explosion_give" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="linear_explosion_buy_fx" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="linear_explosion_help" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="linear_explosion_buy" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="point_explosion_select" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="point_explosion" diffuse="textures\white" opacity="textures\white_mask"/>
			<shader name="point_explosion_0" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="point_explosion_1" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="point_explosion_2" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="point_explosion_3" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="point_explosion_4" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="point_explosion_sfx_1" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="point_explosion_sfx_2" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="point_explosion_give" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="point_explosion_buy_fx" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="point_explosion_help" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="point_explosion_buy" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="color_discard_select" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="color_discard" diffuse="textures\white" opacity="textures\white_mask"/>
			<shader name="color_discard_0" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="color_discard_1" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="color_discard_2" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="color_discard_3" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="color_discard_4" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="color_discard_sfx_1" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="color_discard_sfx_2" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="color_discard_give" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="color_discard_buy_fx" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="color_discard_help" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="color_discard_buy" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="totem_time_select" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="totem_time" diffuse="textures\white" opacity="textures\white_mask"/>
			<shader name="totem_time_0" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="totem_time_1" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="totem_time_2" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="totem_time_3" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="totem_time_4" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="totem_time_sfx_1" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="totem_time_sfx_2" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="totem_time_give" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="totem_time_buy_fx" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="totem_time_help" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="totem_time_buy" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="totem_shuffle_select" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="totem_shuffle" diffuse="textures\white" opacity="textures\white_mask"/>
			<shader name="totem_shuffle_0" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="totem_shuffle_1" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="totem_shuffle_2" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="totem_shuffle_3" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="totem_shuffle_4" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="totem_shuffle_sfx_1" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="totem_shuffle_sfx_2" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="totem_shuffle_give" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="totem_shuffle_buy_fx" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="totem_shuffle_help" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="totem_shuffle_buy" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="totem_discard_select" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="totem_discard" diffuse="textures\white" opacity="textures\white_mask"/>
			<shader name="totem_discard_0" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="totem_discard_1" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="totem_discard_2" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="totem_discard_3" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="totem_discard_4" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="totem_discard_sfx_1" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="totem_discard_sfx_2" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="totem_discard_give" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="totem_discard_buy_fx" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="totem_discard_help" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="totem_discard_buy" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="totem_explosion_select" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="totem_explosion" diffuse="textures\white" opacity="textures\white_mask"/>
			<shader name="totem_explosion_0" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="totem_explosion_1" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="totem_explosion_2" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="totem_explosion_3" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="totem_explosion_4" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="totem_explosion_sfx_1" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="totem_explosion_sfx_2" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="totem_explosion_give" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="totem_explosion_buy_fx" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="totem_explosion_help" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="totem_explosion_buy" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="totem_bomb_select" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="totem_bomb" diffuse="textures\white" opacity="textures\white_mask"/>
			<shader name="totem_bomb_0" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="totem_bomb_1" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="totem_bomb_2" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="totem_bomb_3" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="totem_bomb_4" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="totem_bomb_sfx_1" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="totem_bomb_sfx_2" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="totem_bomb_give" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="totem_bomb_buy_fx" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="totem_bomb_help" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="totem_bomb_buy" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="totem_0" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="totem_0_b" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="totem_1" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="totem_1_b" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="totem_2" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="totem_2_b" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="back_button" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="play_button" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
		</shaders>
		<form>
			<window name="back" model="back"/>
			<window name="lamp" model="lamp"/>
			<window name="crystals_select" model="crystals_select" visible="false"/>
			<button_shop name="crystals" model="crystals"/>
			<button_shop name="crystals_0" model="crystals_0"/>
			<button_shop name="crystals_1" model="crystals_1"/>
			<button_shop name="crystals_2" model="crystals_2"/>
			<button_shop name="crystals_3" model="crystals_3"/>
			<button_shop name="crystals_4" model="crystals_4"/>
			<window name="crystals_sfx_1" model="crystals_sfx_1" level="3"/>
			<window name="crystals_sfx_2" model="crystals_sfx_2" level="4"/>
			<window name="crystals_give" object="crystals" model="crystals_give" visible="false"/>
			<window name="crystals_buy_fx" object="crystals_buy" model="crystals_buy_fx" visible="false"/>
			<button name="crystals_help" model="crystals_help" select_sound="audio\game\button_select">
				<static name="label" helper="crystals_help" font_id="0" alignment="cc" text="?"/>
			</button>
			<button name="crystals_buy" model="crystals_buy" select_sound="audio\game\button_select"/>
			<static name="crystals_text" helper="crystals_text_box" font_id="0" alignment="cc" text_id="buy_button"/>
			<static name="crystals_price" helper="crystals_price_box" font_id="0" alignment="cc" text=""/>
			<window name="scroll_select" model="scroll_select" visible="false"/>
			<button_shop name="scroll" model="scroll"/>
			<button_shop name="scroll_0" model="scroll_0"/>
			<button_shop name="scroll_1" model="scroll_1"/>
			<button_shop name="scroll_2" model="scroll_2"/>
			<button_shop name="scroll_3" model="scroll_3"/>
			<button_shop name="scroll_4" model="scroll_4"/>
			<window name="scroll_sfx_1" model="scroll_sfx_1" level="3"/>
			<window name="scroll_sfx_2" model="scroll_sfx_2" level="4"/>
			<window name="scroll_give" object="scroll" model="scroll_give" visible="false"/>
			<window name="scroll_buy_fx" object="scroll_buy" model="scroll_buy_fx" visible="false"/>
			<button name="scroll_help" model="scroll_help" select_sound="audio\game\button_select">
				<static name="label" helper="scroll_help" font_id="0" alignment="cc" text="?"/>
			</button>
			<button name="scroll_buy" model="scroll_buy" select_sound="audio\game\button_select"/>
			<static name="scroll_text" helper="scroll_text_box" font_id="0" alignment="cc" text_id="buy_button"/>
			<static name="scroll_price" helper="scroll_price_box" font_id="0" alignment="cc" text=""/>
			<window name="coins_select" model="coins_select" visible="false"/>
			<button_shop name="coins" model="coins"/>
			<button_shop name="coins_0" model="coins_0"/>
			<button_shop name="coins_1" model="coins_1"/>
			<button_shop name="coins_2" model="coins_2"/>
			<button_shop name="coins_3" model="coins_3"/>
			<button_shop name="coins_4" model="coins_4"/>
			<window name="coins_sfx_1" model="coins_sfx_1" level="3"/>
			<window name="coins_sfx_2" model="coins_sfx_2" level="4"/>
			<window name="coins_give" object="coins" model="coins_give" visible="false"/>
			<window name="coins_buy_fx" object="coins_buy" model="coins_buy_fx" visible="false"/>
			<button name="coins_help" model="coins_help" select_sound="audio\game\button_select">
				<static name="label" helper="coins_help" font_id="0" alignment="cc" text="?"/>
			</button>
			<button name="coins_buy" model="coins_buy" select_sound="audio\game\button_select"/>
			<static name="coins_text" helper="coins_text_box" font_id="0" alignment="cc" text_id="buy_button"/>
			<static name="coins_price" helper="coins_price_box" font_id="0" alignment="cc" text=""/>
			<window name="mana_select" model="mana_select" visible="false"/>
			<button_shop name="mana" model="mana"/>
			<button_shop name="mana_0" model="mana_0"/>
			<button_shop name="mana_1" model="mana_1"/>
			<button_shop name="mana_2" model="mana_2"/>
			<button_shop name="mana_3" model="mana_3"/>
			<button_shop name="mana_4" model="mana_4"/>
			<window name="mana_sfx_1" model="mana_sfx_1" level="3"/>
			<window name="mana_sfx_2" model="mana_sfx_2" level="4"/>
			<window name="mana_give" object="mana" model="mana_give" visible="false"/>
			<window name="mana_buy_fx" object="mana_buy" model="mana_buy_fx" visible="false"/>
			<button name="mana_help" model="mana_help" select_sound="audio\game\button_select">
				<static name="label" helper="mana_help" font_id="0" alignment="cc" text="?"/>
			</button>
			<button name="mana_buy" model="mana_buy" select_sound="audio\game\button_select"/>
			<static name="mana_text" helper="mana_text_box" font_id="0" alignment="cc" text_id="buy_button"/>
			<static name="mana_price" helper="mana_price_box" font_id="0" alignment="cc" text=""/>
			<window name="clock_select" model="clock_select" visible="false"/>
			<button_shop name="clock" model="clock"/>
			<button_shop name="clock_0" model="clock_0"/>
			<button_shop name="clock_1" model="clock_1"/>
			<button_shop name="clock_2" model="clock_2"/>
			<button_shop name="clock_3" model="clock_3"/>
			<button_shop name="clock_4" model="clock_4"/>
			<window name="clock_sfx_1" model="clock_sfx_1" level="3"/>
			<window name="clock_sfx_2" model="clock_sfx_2" level="4"/>
			<window name="clock_give" object="clock" model="clock_give" visible="false"/>
			<window name="clock_buy_fx" object="clock_buy" model="clock_buy_fx" visible="false"/>
			<button name="clock_help" model="clock_help" select_sound="audio\game\button_select">
				<static name="label" helper="clock_help" font_id="0" alignment="cc" text="?"/>
			</button>
			<button name="clock_buy" model="clock_buy" select_sound="audio\game\button_select"/>
			<static name="clock_text" helper="clock_text_box" font_id="0" alignment="cc" text_id="buy_button"/>
			<static name="clock_price" helper="clock_price_box" font_id="0" alignment="cc" text=""/>
			<window name="linear_explosion_select" model="linear_explosion_select" visible="false"/>
			<button_shop name="linear_explosion" model="linear_explosion"/>
			<button_shop name="linear_explosion_0" model="linear_explosion_0"/>
			<button_shop name="linear_explosion_1" model="linear_explosion_1"/>
			<button_shop name="linear_explosion_2" model="linear_explosion_2"/>
			<button_shop name="linear_explosion_3" model="linear_explosion_3"/>
			<button_shop name="linear_explosion_4" model="linear_explosion_4"/>
			<window name="linear_explosion_sfx_1" model="linear_explosion_sfx_1" level="3"/>
			<window name="linear_explosion_sfx_2" model="linear_explosion_sfx_2" level="4"/>
			<window name="linear_explosion_give" object="linear_explosion" model="linear_explosion_give" visible="false"/>
			<window name="linear_explosion_buy_fx" object="linear_explosion_buy" model="linear_explosion_buy_fx" visible="false"/>
			<button name="linear_explosion_help" model="linear_explosion_help" select_sound="audio\game\button_select">
				<static name="label" helper="linear_explosion_help" font_id="0" alignment="cc" text="?"/>
			</button>
			<button name="linear_explosion_buy" model="linear_explosion_buy" select_sound="audio\game\button_select"/>
			<static name="linear_explosion_text" helper="linear_explosion_text_box" font_id="0" alignment="cc" text_id="buy_button"/>
			<static name="linear_explosion_price" helper="linear_explosion_price_box" font_id="0" alignment="cc" text=""/>
			<window name="point_explosion_select" model="point_explosion_select" visible="false"/>
			<button_shop name="point_explosion" model="point_explosion"/>
			<button_shop name="point_explosion_0" model="point_explosion_0"/>
			<button_shop name="point_explosion_1" model="point_explosion_1"/>
			<button_shop name="point_explosion_2" model="point_explosion_2"/>
			<button_shop name="point_explosion_3" model="point_explosion_3"/>
			<button_shop name="point_explosion_4" model="point_explosion_4"/>
			<window name="point_explosion_sfx_1" model="point_explosion_sfx_1" level="3"/>
			<window name="point_explosion_sfx_2" model="point_explosion_sfx_2" level="4"/>
			<window name="point_explosion_give" object="point_explosion" model="point_explosion_give" visible="false"/>
			<window name="point_explosion_buy_fx" object="point_explosion_buy" model="point_explosion_buy_fx" visible="false"/>
			<button name="point_explosion_help" model="point_explosion_help" select_sound="audio\game\button_select">
				<static name="label" helper="point_explosion_help" font_id="0" alignment="cc" text="?"/>
			</button>
			<button name="point_explosion_buy" model="point_explosion_buy" select_sound="audio\game\button_select"/>
			<static name="point_explosion_text" helper="point_explosion_text_box" font_id="0" alignment="cc" text_id="buy_button"/>
			<static name="point_explosion_price" helper="point_explosion_price_box" font_id="0" alignment="cc" text=""/>
			<window name="color_discard_select" model="color_discard_select" visible="false"/>
			<button_shop name="color_discard" model="color_discard"/>
			<button_shop name="color_discard_0" model="color_discard_0"/>
			<button_shop name="color_discard_1" model="color_discard_1"/>
			<button_shop name="color_discard_2" model="color_discard_2"/>
			<button_shop name="color_discard_3" model="color_discard_3"/>
			<button_shop name="color_discard_4" model="color_discard_4"/>
			<window name="color_discard_sfx_1" model="color_discard_sfx_1" level="3"/>
			<window name="color_discard_sfx_2" model="color_discard_sfx_2" level="4"/>
			<window name="color_discard_give" object="color_discard" model="color_discard_give" visible="false"/>
			<window name="color_discard_buy_fx" object="color_discard_buy" model="color_discard_buy_fx" visible="false"/>
			<button name="color_discard_help" model="color_discard_help" select_sound="audio\game\button_select">
				<static name="label" helper="color_discard_help" font_id="0" alignment="cc" text="?"/>
			</button>
			<button name="color_discard_buy" model="color_discard_buy" select_sound="audio\game\button_select"/>
			<static name="color_discard_text" helper="color_discard_text_box" font_id="0" alignment="cc" text_id="buy_button"/>
			<static name="color_discard_price" helper="color_discard_price_box" font_id="0" alignment="cc" text=""/>
			<window name="totem_time_select" model="totem_time_select" visible="false"/>
			<button_shop name="totem_time" model="totem_time"/>
			<button_shop name="totem_time_0" model="totem_time_0"/>
			<button_shop name="totem_time_1" model="totem_time_1"/>
			<button_shop name="totem_time_2" model="totem_time_2"/>
			<button_shop name="totem_time_3" model="totem_time_3"/>
			<button_shop name="totem_time_4" model="totem_time_4"/>
			<window name="totem_time_sfx_1" model="totem_time_sfx_1" level="3"/>
			<window name="totem_time_sfx_2" model="totem_time_sfx_2" level="4"/>
			<window name="totem_time_give" object="totem_time" model="totem_time_give" visible="false"/>
			<window name="totem_time_buy_fx" object="totem_time_buy" model="totem_time_buy_fx" visible="false"/>
			<button name="totem_time_help" model="totem_time_help" select_sound="audio\game\button_select">
				<static name="label" helper="totem_time_help" font_id="0" alignment="cc" text="?"/>
			</button>
			<button name="totem_time_buy" model="totem_time_buy" select_sound="audio\game\button_select"/>
			<static name="totem_time_text" helper="totem_time_text_box" font_id="0" alignment="cc" text_id="buy_button"/>
			<static name="totem_time_price" helper="totem_time_price_box" font_id="0" alignment="cc" text=""/>
			<window name="totem_shuffle_select" model="totem_shuffle_select" visible="false"/>
			<button_shop name="totem_shuffle" model="totem_shuffle"/>
			<button_shop name="totem_shuffle_0" model="totem_shuffle_0"/>
			<button_shop name="totem_shuffle_1" model="totem_shuffle_1"/>
			<button_shop name="totem_shuffle_2" model="totem_shuffle_2"/>
			<button_shop name="totem_shuffle_3" model="totem_shuffle_3"/>
			<button_shop name="totem_shuffle_4" model="totem_shuffle_4"/>
			<window name="totem_shuffle_sfx_1" model="totem_shuffle_sfx_1" level="3"/>
			<window name="totem_shuffle_sfx_2" model="totem_shuffle_sfx_2" level="4"/>
			<window name="totem_shuffle_give" object="totem_shuffle" model="totem_shuffle_give" visible="false"/>
			<window name="totem_shuffle_buy_fx" object="totem_shuffle_buy" model="totem_shuffle_buy_fx" visible="false"/>
			<button name="totem_shuffle_help" model="totem_shuffle_help" select_sound="audio\game\button_select">
				<static name="label" helper="totem_shuffle_help" font_id="0" alignment="cc" text="?"/>
			</button>
			<button name="totem_shuffle_buy" model="totem_shuffle_buy" select_sound="audio\game\button_select"/>
			<static name="totem_shuffle_text" helper="totem_shuffle_text_box" font_id="0" alignment="cc" text_id="buy_button"/>
			<static name="totem_shuffle_price" helper="totem_shuffle_price_box" font_id="0" alignment="cc" text=""/>
			<window name="totem_discard_select" model="totem_discard_select" visible="false"/>
			<button_shop name="totem_discard" model="totem_discard"/>
			<button_shop name="totem_discard_0" model="totem_discard_0"/>
			<button_shop name="totem_discard_1" model="totem_discard_1"/>
			<button_shop name="totem_discard_2" model="totem_discard_2"/>
			<button_shop name="totem_discard_3" model="totem_discard_3"/>
			<button_shop name="totem_discard_4" model="totem_discard_4"/>
			<window name="totem_discard_sfx_1" model="totem_discard_sfx_1" level="3"/>
			<window name="totem_discard_sfx_2" model="totem_discard_sfx_2" level="4"/>
			<window name="totem_discard_give" object="totem_discard" model="totem_discard_give" visible="false"/>
			<window name="totem_discard_buy_fx" object="totem_discard_buy" model="totem_discard_buy_fx" visible="false"/>
			<button name="totem_discard_help" model="totem_discard_help" select_sound="audio\game\button_select">
				<static name="label" helper="totem_discard_help" font_id="0" alignment="cc" text="?"/>
			</button>
			<button name="totem_discard_buy" model="totem_discard_buy" select_sound="audio\game\button_select"/>
			<static name="totem_discard_text" helper="totem_discard_text_box" font_id="0" alignment="cc" text_id="buy_button"/>
			<static name="totem_discard_price" helper="totem_discard_price_box" font_id="0" alignment="cc" text=""/>
			<window name="totem_explosion_select" model="totem_explosion_select" visible="false"/>
			<button_shop name="totem_explosion" model="totem_explosion"/>
			<button_shop name="totem_explosion_0" model="totem_explosion_0"/>
			<button_shop name="totem_explosion_1" model="totem_explosion_1"/>
			<button_shop name="totem_explosion_2" model="totem_explosion_2"/>
			<button_shop name="totem_explosion_3" model="totem_explosion_3"/>
			<button_shop name="totem_explosion_4" model="totem_explosion_4"/>
			<window name="totem_explosion_sfx_1" model="totem_explosion_sfx_1" level="3"/>
			<window name="totem_explosion_sfx_2" model="totem_explosion_sfx_2" level="4"/>
			<window name="totem_explosion_give" object="totem_explosion" model="totem_explosion_give" visible="false"/>
			<window name="totem_explosion_buy_fx" object="totem_explosion_buy" model="totem_explosion_buy_fx" visible="false"/>
			<button name="totem_explosion_help" model="totem_explosion_help" select_sound="audio\game\button_select">
				<static name="label" helper="totem_explosion_help" font_id="0" alignment="cc" text="?"/>
			</button>
			<button name="totem_explosion_buy" model="totem_explosion_buy" select_sound="audio\game\button_select"/>
			<static name="totem_explosion_text" helper="totem_explosion_text_box" font_id="0" alignment="cc" text_id="buy_button"/>
			<static name="totem_explosion_price" helper="totem_explosion_price_box" font_id="0" alignment="cc" text=""/>
			<window name="totem_bomb_select" model="totem_bomb_select" visible="false"/>
			<button_shop name="totem_bomb" model="totem_bomb"/>
			<button_shop name="totem_bomb_0" model="totem_bomb_0"/>
			<button_shop name="totem_bomb_1" model="totem_bomb_1"/>
			<button_shop name="totem_bomb_2" model="totem_bomb_2"/>
			<button_shop name="totem_bomb_3" model="totem_bomb_3"/>
			<button_shop name="totem_bomb_4" model="totem_bomb_4"/>
			<window name="totem_bomb_sfx_1" model="totem_bomb_sfx_1" level="3"/>
			<window name="totem_bomb_sfx_2" model="totem_bomb_sfx_2" level="4"/>
			<window name="totem_bomb_give" object="totem_bomb" model="totem_bomb_give" visible="false"/>
			<window name="totem_bomb_buy_fx" object="totem_bomb_buy" model="totem_bomb_buy_fx" visible="false"/>
			<button name="totem_bomb_help" model="totem_bomb_help" select_sound="audio\game\button_select">
				<static name="label" helper="totem_bomb_help" font_id="0" alignment="cc" text="?"/>
			</button>
			<button name="totem_bomb_buy" model="totem_bomb_buy" select_sound="audio\game\button_select"/>
			<static name="totem_bomb_text" helper="totem_bomb_text_box" font_id="0" alignment="cc" text_id="buy_button"/>
			<static name="totem_bomb_price" helper="totem_bomb_price_box" font_id="0" alignment="cc" text=""/>
			<icon name="totem_0" model="totem_0" icon_width="4" icon_height="2"/>
			<button name="totem_0_b" model="totem_0_b" select_sound="audio\game\button_select">
				<static name="label" helper="totem_0_b" font_id="0" alignment="cc" text="x"/>
			</button>
			<icon name="totem_1" model="totem_1" icon_width="4" icon_height="2"/>
			<button name="totem_1_b" model="totem_1_b" select_sound="audio\game\button_select">
				<static name="label" helper="totem_1_b" font_id="0" alignment="cc" text="x"/>
			</button>
			<icon name="totem_2" model="totem_2" icon_width="4" icon_height="2"/>
			<button name="totem_2_b" model="totem_2_b" select_sound="audio\game\button_select">
				<static name="label" helper="totem_2_b" font_id="0" alignment="cc" text="x"/>
			</button>
			<button name="back_button" model="back_button" select_sound="audio\game\button_select">
				<static name="label" helper="back_button" font_id="1" alignment="cc" text_id="shop_back"/>
			</button>
			<button name="play_button" model="play_button" select_sound="audio\game\button_select">
				<static name="label" helper="play_button" font_id="1" alignment="cc" text_id="shop_play"/>
			</button>
			<static name="coins_number" helper="coins_box" font_id="1" alignment="cc" text="0"/>
			<static name="shop_popup_text" helper="popup_box" font_id="0" alignment="cc" text=""/>
		</form>
	</resource>
</resources>
