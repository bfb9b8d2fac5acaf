<?xml version="1.0" encoding="UTF-8"?>
<!-- Mini-game 1: nine chips on a 3 x 3 grid of cells 130 units apart. Each
     chip starts on its own point (the layout is the solved grid; the game
     scrambles it). Turn button n sits between the centre and the outer
     cells of triangle n. Chips and points are drawn at the origin and put
     in place by their windows' matrices; a point is smaller than a chip and
     lies in the middle of its cell, so a chip covers only its own cell's point. -->
<resources>
	<resource name="minigames\minigame_1\minigame_1" type="form">
		<models>
			<model name="back" quad="0 0 1024 768"/>
			<model name="chip_0" quad="0 0 100 100"/>
			<model name="point_0" quad="40 40 20 20"/>
			<model name="symbol_0" quad="0 0 40 40"/>
			<model name="chip_1" quad="0 0 100 100"/>
			<model name="point_1" quad="40 40 20 20"/>
			<model name="symbol_1" quad="0 0 40 40"/>
			<model name="chip_2" quad="0 0 100 100"/>
			<model name="point_2" quad="40 40 20 20"/>
			<model name="symbol_2" quad="0 0 40 40"/>
			<model name="chip_3" quad="0 0 100 100"/>
			<model name="point_3" quad="40 40 20 20"/>
			<model name="symbol_3" quad="0 0 40 40"/>
			<model name="chip_4" quad="0 0 100 100"/>
			<model name="point_4" quad="40 40 20 20"/>
			<model name="symbol_4" quad="0 0 40 40"/>
			<model name="chip_5" quad="0 0 100 100"/>
			<model name="point_5" quad="40 40 20 20"/>
			<model name="symbol_5" quad="0 0 40 40"/>
			<model name="chip_6" quad="0 0 100 100"/>
			<model name="point_6" quad="40 40 20 20"/>
			<model name="symbol_6" quad="0 0 40 40"/>
			<model name="chip_7" quad="0 0 100 100"/>
			<model name="point_7" quad="40 40 20 20"/>
			<model name="symbol_7" quad="0 0 40 40"/>
			<model name="chip_8" quad="0 0 100 100"/>
			<model name="point_8" quad="40 40 20 20"/>
			<model name="symbol_8" quad="0 0 40 40"/>
			<model name="button_turn_0" quad="0 0 44 44" uv="0.5 0.5"/>
			<model name="button_turn_1" quad="0 0 44 44" uv="0.5 0.5"/>
			<model name="button_turn_2" quad="0 0 44 44" uv="0.5 0.5"/>
			<model name="button_turn_3" quad="0 0 44 44" uv="0.5 0.5"/>
			<model name="button_turn_4" quad="0 0 44 44" uv="0.5 0.5"/>
			<model name="button_turn_5" quad="0 0 44 44" uv="0.5 0.5"/>
			<model name="button_turn_6" quad="0 0 44 44" uv="0.5 0.5"/>
			<model name="button_turn_7" quad="0 0 44 44" uv="0.5 0.5"/>
			<model name="back_button" quad="852 24 150 56" uv="0.5 0.5" order="1"/>
		</models>
		<shaders>
			<shader name="back" diffuse="textures\backdrop"/>
			<shader name="chip_0" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="point_0" diffuse="textures\white"/>
			<shader name="symbol_0" diffuse="textures\rings"/>
			<shader name="chip_1" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="point_1" diffuse="textures\white"/>
			<shader name="symbol_1" diffuse="textures\rings"/>
			<shader name="chip_2" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="point_2" diffuse="textures\white"/>
			<shader name="symbol_2" diffuse="textures\rings"/>
			<shader name="chip_3" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="point_3" diffuse="textures\white"/>
			<shader name="symbol_3" diffuse="textures\rings"/>
			<shader name="chip_4" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="point_4" diffuse="textures\white"/>
			<shader name="symbol_4" diffuse="textures\rings"/>
			<shader name="chip_5" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="point_5" diffuse="textures\white"/>
			<shader name="symbol_5" diffuse="textures\rings"/>
			<shader name="chip_6" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="point_6" diffuse="textures\white"/>
			<shader name="symbol_6" diffuse="textures\rings"/>
			<shader name="chip_7" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="point_7" diffuse="textures\white"/>
			<shader name="symbol_7" diffuse="textures\rings"/>
			<shader name="chip_8" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="point_8" diffuse="textures\white"/>
			<shader name="symbol_8" diffuse="textures\rings"/>
			<shader name="button_turn_0" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="button_turn_1" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="button_turn_2" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="button_turn_3" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="button_turn_4" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="button_turn_5" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="button_turn_6" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="button_turn_7" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="back_button" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
		</shaders>
		<form>
			<window name="back" model="back"/>
			<window name="point_8" model="point_8" matrix="1 0 0 0 1 0 0 0 1 317 484 0"/>
			<window name="point_1" model="point_1" matrix="1 0 0 0 1 0 0 0 1 447 484 0"/>
			<window name="point_2" model="point_2" matrix="1 0 0 0 1 0 0 0 1 577 484 0"/>
			<window name="point_7" model="point_7" matrix="1 0 0 0 1 0 0 0 1 317 354 0"/>
			<window name="point_0" model="point_0" matrix="1 0 0 0 1 0 0 0 1 447 354 0"/>
			<window name="point_3" model="point_3" matrix="1 0 0 0 1 0 0 0 1 577 354 0"/>
			<window name="point_6" model="point_6" matrix="1 0 0 0 1 0 0 0 1 317 224 0"/>
			<window name="point_5" model="point_5" matrix="1 0 0 0 1 0 0 0 1 447 224 0"/>
			<window name="point_4" model="point_4" matrix="1 0 0 0 1 0 0 0 1 577 224 0"/>
			<window name="chip_8" model="chip_8" matrix="1 0 0 0 1 0 0 0 1 317 484 0">
				<static name="label" helper="chip_8" font_id="1" alignment="cc" text="9"/>
			</window>
			<window name="chip_1" model="chip_1" matrix="1 0 0 0 1 0 0 0 1 447 484 0">
				<static name="label" helper="chip_1" font_id="1" alignment="cc" text="2"/>
			</window>
			<window name="chip_2" model="chip_2" matrix="1 0 0 0 1 0 0 0 1 577 484 0">
				<static name="label" helper="chip_2" font_id="1" alignment="cc" text="3"/>
			</window>
			<window name="chip_7" model="chip_7" matrix="1 0 0 0 1 0 0 0 1 317 354 0">
				<static name="label" helper="chip_7" font_id="1" alignment="cc" text="8"/>
			</window>
			<window name="chip_0" model="chip_0" matrix="1 0 0 0 1 0 0 0 1 447 354 0">
				<static name="label" helper="chip_0" font_id="1" alignment="cc" text="1"/>
			</window>
			<window name="chip_3" model="chip_3" matrix="1 0 0 0 1 0 0 0 1 577 354 0">
				<static name="label" helper="chip_3" font_id="1" alignment="cc" text="4"/>
			</window>
			<window name="chip_6" model="chip_6" matrix="1 0 0 0 1 0 0 0 1 317 224 0">
				<static name="label" helper="chip_6" font_id="1" alignment="cc" text="7"/>
			</window>
			<window name="chip_5" model="chip_5" matrix="1 0 0 0 1 0 0 0 1 447 224 0">
				<static name="label" helper="chip_5" font_id="1" alignment="cc" text="6"/>
			</window>
			<window name="chip_4" model="chip_4" matrix="1 0 0 0 1 0 0 0 1 577 224 0">
				<static name="label" helper="chip_4" font_id="1" alignment="cc" text="5"/>
			</window>
			<window name="symbol_8" model="symbol_8" matrix="1 0 0 0 1 0 0 0 1 347 514 0"/>
			<window name="symbol_1" model="symbol_1" matrix="1 0 0 0 1 0 0 0 1 477 514 0"/>
			<window name="symbol_2" model="symbol_2" matrix="1 0 0 0 1 0 0 0 1 607 514 0"/>
			<window name="symbol_7" model="symbol_7" matrix="1 0 0 0 1 0 0 0 1 347 384 0"/>
			<window name="symbol_0" model="symbol_0" matrix="1 0 0 0 1 0 0 0 1 477 384 0"/>
			<window name="symbol_3" model="symbol_3" matrix="1 0 0 0 1 0 0 0 1 607 384 0"/>
			<window name="symbol_6" model="symbol_6" matrix="1 0 0 0 1 0 0 0 1 347 254 0"/>
			<window name="symbol_5" model="symbol_5" matrix="1 0 0 0 1 0 0 0 1 477 254 0"/>
			<window name="symbol_4" model="symbol_4" matrix="1 0 0 0 1 0 0 0 1 607 254 0"/>
			<button name="button_turn_0" model="button_turn_0" matrix="1 0 0 0 1 0 0 0 1 518 469 0"/>
			<button name="button_turn_1" model="button_turn_1" matrix="1 0 0 0 1 0 0 0 1 562 425 0"/>
			<button name="button_turn_2" model="button_turn_2" matrix="1 0 0 0 1 0 0 0 1 562 339 0"/>
			<button name="button_turn_3" model="button_turn_3" matrix="1 0 0 0 1 0 0 0 1 518 295 0"/>
			<button name="button_turn_4" model="button_turn_4" matrix="1 0 0 0 1 0 0 0 1 432 295 0"/>
			<button name="button_turn_5" model="button_turn_5" matrix="1 0 0 0 1 0 0 0 1 388 339 0"/>
			<button name="button_turn_6" model="button_turn_6" matrix="1 0 0 0 1 0 0 0 1 388 425 0"/>
			<button name="button_turn_7" model="button_turn_7" matrix="1 0 0 0 1 0 0 0 1 432 469 0"/>
			<button name="back_button" model="back_button" select_sound="audio\game\button_select">
				<static name="label" helper="back_button" font_id="1" alignment="cc" text_id="MINIGAME_BACK"/>
			</button>
		</form>
	</resource>
</resources>
