<?xml version="1.0" encoding="UTF-8"?>
<!-- Combo pop-up 0 over the board: it grows in and shows the chain's text and
     points while its glow plays the finite "working" state; then it goes,
     so it closes itself. -->
<resources>
	<resource name="gui\windows\combo_0" type="form">
		<models>
			<model name="combo_panel_0" quad="462 400 300 110" grow="612 455 2 2">
				<state name="appear" frames="0 1" speed="0.2"/>
				<state name="disappear" frames="1 1" speed="0.2"/>
			</model>
			<model name="combo_glow_0" quad="462 400 300 110" grow="470 408 284 94" order="1">
				<state name="working" frames="0 1" speed="1.2"/>
			</model>
			<model name="combo_box_0" quad="472 456 280 44"/>
			<model name="combo_score_box_0" quad="472 410 280 40"/>
		</models>
		<shaders>
			<shader name="combo_panel_0" diffuse="textures\hint_panel" clamp="true"/>
			<shader name="combo_glow_0" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
		</shaders>
		<form>
			<window name="panel" model="combo_panel_0"/>
			<window name="glow" model="combo_glow_0"/>
			<static name="combo" helper="combo_box_0" font_id="1" alignment="cc" text=""/>
			<static name="combo_score" helper="combo_score_box_0" font_id="1" alignment="cc" text=""/>
		</form>
	</resource>
</resources>
