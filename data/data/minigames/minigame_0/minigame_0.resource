<?xml version="1.0" encoding="UTF-8"?>
<!-- Mini-game 0: sixteen tiles on a 4 x 4 grid. Each tile is a picture, a
     clickable border over it carrying the tile's number, and a stone under
     it; every window has a model of its own, drawn at the origin and put in
     place by its window's matrix, so that the game can move it. -->
<resources>
	<resource name="minigames\minigame_0\minigame_0" type="form">
		<models>
			<model name="back" quad="0 0 1024 768"/>
			<model name="stone_0_0" quad="0 0 104 104"/>
			<model name="pic_0_0" quad="0 0 104 104"/>
			<model name="bor_0_0" quad="0 0 104 104"/>
			<model name="stone_0_1" quad="0 0 104 104"/>
			<model name="pic_0_1" quad="0 0 104 104"/>
			<model name="bor_0_1" quad="0 0 104 104"/>
			<model name="stone_0_2" quad="0 0 104 104"/>
			<model name="pic_0_2" quad="0 0 104 104"/>
			<model name="bor_0_2" quad="0 0 104 104"/>
			<model name="stone_0_3" quad="0 0 104 104"/>
			<model name="pic_0_3" quad="0 0 104 104"/>
			<model name="bor_0_3" quad="0 0 104 104"/>
			<model name="stone_1_0" quad="0 0 104 104"/>
			<model name="pic_1_0" quad="0 0 104 104"/>
			<model name="bor_1_0" quad="0 0 104 104"/>
			<model name="stone_1_1" quad="0 0 104 104"/>
			<model name="pic_1_1" quad="0 0 104 104"/>
			<model name="bor_1_1" quad="0 0 104 104"/>
			<model name="stone_1_2" quad="0 0 104 104"/>
			<model name="pic_1_2" quad="0 0 104 104"/>
			<model name="bor_1_2" quad="0 0 104 104"/>
			<model name="stone_1_3" quad="0 0 104 104"/>
			<model name="pic_1_3" quad="0 0 104 104"/>
			<model name="bor_1_3" quad="0 0 104 104"/>
			<model name="stone_2_0" quad="0 0 104 104"/>
			<model name="pic_2_0" quad="0 0 104 104"/>
			<model name="bor_2_0" quad="0 0 104 104"/>
			<model name="stone_2_1" quad="0 0 104 104"/>
			<model name="pic_2_1" quad="0 0 104 104"/>
			<model name="bor_2_1" quad="0 0 104 104"/>
			<model name="stone_2_2" quad="0 0 104 104"/>
			<model name="pic_2_2" quad="0 0 104 104"/>
			<model name="bor_2_2" quad="0 0 104 104"/>
			<model name="stone_2_3" quad="0 0 104 104"/>
			<model name="pic_2_3" quad="0 0 104 104"/>
			<model name="bor_2_3" quad="0 0 104 104"/>
			<model name="stone_3_0" quad="0 0 104 104"/>
			<model name="pic_3_0" quad="0 0 104 104"/>
			<model name="bor_3_0" quad="0 0 104 104"/>
			<model name="stone_3_1" quad="0 0 104 104"/>
			<model name="pic_3_1" quad="0 0 104 104"/>
			<model name="bor_3_1" quad="0 0 104 104"/>
			<model name="stone_3_2" quad="0 0 104 104"/>
			<model name="pic_3_2" quad="0 0 104 104"/>
			<model name="bor_3_2" quad="0 0 104 104"/>
			<model name="stone_3_3" quad="0 0 104 104"/>
			<model name="pic_3_3" quad="0 0 104 104"/>
			<model name="bor_3_3" quad="0 0 104 104"/>
			<model name="back_button" quad="852 24 150 56" uv="0.5 0.5" order="1"/>
		</models>
		<shaders>
			<shader name="back" diffuse="textures\backdrop"/>
			<shader name="stone_0_0" diffuse="textures\white"/>
			<shader name="pic_0_0" diffuse="textures\rings"/>
			<shader name="bor_0_0" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="stone_0_1" diffuse="textures\white"/>
			<shader name="pic_0_1" diffuse="textures\rings"/>
			<shader name="bor_0_1" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="stone_0_2" diffuse="textures\white"/>
			<shader name="pic_0_2" diffuse="textures\rings"/>
			<shader name="bor_0_2" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="stone_0_3" diffuse="textures\white"/>
			<shader name="pic_0_3" diffuse="textures\rings"/>
			<shader name="bor_0_3" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="stone_1_0" diffuse="textures\white"/>
			<shader name="pic_1_0" diffuse="textures\rings"/>
			<shader name="bor_1_0" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="stone_1_1" diffuse="textures\white"/>
			<shader name="pic_1_1" diffuse="textures\rings"/>
			<shader name="bor_1_1" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="stone_1_2" diffuse="textures\white"/>
			<shader name="pic_1_2" diffuse="textures\rings"/>
			<shader name="bor_1_2" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="stone_1_3" diffuse="textures\white"/>
			<shader name="pic_1_3" diffuse="textures\rings"/>
			<shader name="bor_1_3" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="stone_2_0" diffuse="textures\white"/>
			<shader name="pic_2_0" diffuse="textures\rings"/>
			<shader name="bor_2_0" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="stone_2_1" diffuse="textures\white"/>
			<shader name="pic_2_1" diffuse="textures\rings"/>
			<shader name="bor_2_1" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="stone_2_2" diffuse="textures\white"/>
			<shader name="pic_2_2" diffuse="textures\rings"/>
			<shader name="bor_2_2" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="stone_2_3" diffuse="textures\white"/>
			<shader name="pic_2_3" diffuse="textures\rings"/>
			<shader name="bor_2_3" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="stone_3_0" diffuse="textures\white"/>
			<shader name="pic_3_0" diffuse="textures\rings"/>
			<shader name="bor_3_0" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="stone_3_1" diffuse="textures\white"/>
			<shader name="pic_3_1" diffuse="textures\rings"/>
			<shader name="bor_3_1" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="stone_3_2" diffuse="textures\white"/>
			<shader name="pic_3_2" diffuse="textures\rings"/>
			<shader name="bor_3_2" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="stone_3_3" diffuse="textures\white"/>
			<shader name="pic_3_3" diffuse="textures\rings"/>
			<shader name="bor_3_3" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="back_button" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
		</shaders>
		<form>
			<window name="back" model="back"/>
			<window name="stone_0_0" model="stone_0_0" matrix="1 0 0 0 1 0 0 0 1 292 546 0"/>
			<window name="stone_0_1" model="stone_0_1" matrix="1 0 0 0 1 0 0 0 1 402 546 0"/>
			<window name="stone_0_2" model="stone_0_2" matrix="1 0 0 0 1 0 0 0 1 512 546 0"/>
			<window name="stone_0_3" model="stone_0_3" matrix="1 0 0 0 1 0 0 0 1 622 546 0"/>
			<window name="stone_1_0" model="stone_1_0" matrix="1 0 0 0 1 0 0 0 1 292 436 0"/>
			<window name="stone_1_1" model="stone_1_1" matrix="1 0 0 0 1 0 0 0 1 402 436 0"/>
			<window name="stone_1_2" model="stone_1_2" matrix="1 0 0 0 1 0 0 0 1 512 436 0"/>
			<window name="stone_1_3" model="stone_1_3" matrix="1 0 0 0 1 0 0 0 1 622 436 0"/>
			<window name="stone_2_0" model="stone_2_0" matrix="1 0 0 0 1 0 0 0 1 292 326 0"/>
			<window name="stone_2_1" model="stone_2_1" matrix="1 0 0 0 1 0 0 0 1 402 326 0"/>
			<window name="stone_2_2" model="stone_2_2" matrix="1 0 0 0 1 0 0 0 1 512 326 0"/>
			<window name="stone_2_3" model="stone_2_3" matrix="1 0 0 0 1 0 0 0 1 622 326 0"/>
			<window name="stone_3_0" model="stone_3_0" matrix="1 0 0 0 1 0 0 0 1 292 216 0"/>
			<window name="stone_3_1" model="stone_3_1" matrix="1 0 0 0 1 0 0 0 1 402 216 0"/>
			<window name="stone_3_2" model="stone_3_2" matrix="1 0 0 0 1 0 0 0 1 512 216 0"/>
			<window name="stone_3_3" model="stone_3_3" matrix="1 0 0 0 1 0 0 0 1 622 216 0"/>
			<window name="pic_0_0" model="pic_0_0" matrix="1 0 0 0 1 0 0 0 1 292 546 0"/>
			<button name="bor_0_0" model="bor_0_0" matrix="1 0 0 0 1 0 0 0 1 292 546 0">
				<static name="label" helper="bor_0_0" font_id="1" alignment="cc" text="1"/>
			</button>
			<window name="pic_0_1" model="pic_0_1" matrix="1 0 0 0 1 0 0 0 1 402 546 0"/>
			<button name="bor_0_1" model="bor_0_1" matrix="1 0 0 0 1 0 0 0 1 402 546 0">
				<static name="label" helper="bor_0_1" font_id="1" alignment="cc" text="2"/>
			</button>
			<window name="pic_0_2" model="pic_0_2" matrix="1 0 0 0 1 0 0 0 1 512 546 0"/>
			<button name="bor_0_2" model="bor_0_2" matrix="1 0 0 0 1 0 0 0 1 512 546 0">
				<static name="label" helper="bor_0_2" font_id="1" alignment="cc" text="3"/>
			</button>
			<window name="pic_0_3" model="pic_0_3" matrix="1 0 0 0 1 0 0 0 1 622 546 0"/>
			<button name="bor_0_3" model="bor_0_3" matrix="1 0 0 0 1 0 0 0 1 622 546 0">
				<static name="label" helper="bor_0_3" font_id="1" alignment="cc" text="4"/>
			</button>
			<window name="pic_1_0" model="pic_1_0" matrix="1 0 0 0 1 0 0 0 1 292 436 0"/>
			<button name="bor_1_0" model="bor_1_0" matrix="1 0 0 0 1 0 0 0 1 292 436 0">
				<static name="label" helper="bor_1_0" font_id="1" alignment="cc" text="5"/>
			</button>
			<window name="pic_1_1" model="pic_1_1" matrix="1 0 0 0 1 0 0 0 1 402 436 0"/>
			<button name="bor_1_1" model="bor_1_1" matrix="1 0 0 0 1 0 0 0 1 402 436 0">
				<static name="label" helper="bor_1_1" font_id="1" alignment="cc" text="6"/>
			</button>
			<window name="pic_1_2" model="pic_1_2" matrix="1 0 0 0 1 0 0 0 1 512 436 0"/>
			<button name="bor_1_2" model="bor_1_2" matrix="1 0 0 0 1 0 0 0 1 512 436 0">
				<static name="label" helper="bor_1_2" font_id="1" alignment="cc" text="7"/>
			</button>
			<window name="pic_1_3" model="pic_1_3" matrix="1 0 0 0 1 0 0 0 1 622 436 0"/>
			<button name="bor_1_3" model="bor_1_3" matrix="1 0 0 0 1 0 0 0 1 622 436 0">
				<static name="label" helper="bor_1_3" font_id="1" alignment="cc" text="8"/>
			</button>
			<window name="pic_2_0" model="pic_2_0" matrix="1 0 0 0 1 0 0 0 1 292 326 0"/>
			<button name="bor_2_0" model="bor_2_0" matrix="1 0 0 0 1 0 0 0 1 292 326 0">
				<static name="label" helper="bor_2_0" font_id="1" alignment="cc" text="9"/>
			</button>
			<window name="pic_2_1" model="pic_2_1" matrix="1 0 0 0 1 0 0 0 1 402 326 0"/>
			<button name="bor_2_1" model="bor_2_1" matrix="1 0 0 0 1 0 0 0 1 402 326 0">
				<static name="label" helper="bor_2_1" font_id="1" alignment="cc" text="10"/>
			</button>
			<window name="pic_2_2" model="pic_2_2" matrix="1 0 0 0 1 0 0 0 1 512 326 0"/>
			<button name="bor_2_2" model="bor_2_2" matrix="1 0 0 0 1 0 0 0 1 512 326 0">
				<static name="label" helper="bor_2_2" font_id="1" alignment="cc" text="11"/>
			</button>
			<window name="pic_2_3" model="pic_2_3" matrix="1 0 0 0 1 0 0 0 1 622 326 0"/>
			<button name="bor_2_3" model="bor_2_3" matrix="1 0 0 0 1 0 0 0 1 622 326 0">
				<static name="label" helper="bor_2_3" font_id="1" alignment="cc" text="12"/>
			</button>
			<window name="pic_3_0" model="pic_3_0" matrix="1 0 0 0 1 0 0 0 1 292 216 0"/>
			<button name="bor_3_0" model="bor_3_0" matrix="1 0 0 0 1 0 0 0 1 292 216 0">
				<static name="label" helper="bor_3_0" font_id="1" alignment="cc" text="13"/>
			</button>
			<window name="pic_3_1" model="pic_3_1" matrix="1 0 0 0 1 0 0 0 1 402 216 0"/>
			<button name="bor_3_1" model="bor_3_1" matrix="1 0 0 0 1 0 0 0 1 402 216 0">
				<static name="label" helper="bor_3_1" font_id="1" alignment="cc" text="14"/>
			</button>
			<window name="pic_3_2" model="pic_3_2" matrix="1 0 0 0 1 0 0 0 1 512 216 0"/>
			<button name="bor_3_2" model="bor_3_2" matrix="1 0 0 0 1 0 0 0 1 512 216 0">
				<static name="label" helper="bor_3_2" font_id="1" alignment="cc" text="15"/>
			</button>
			<window name="pic_3_3" model="pic_3_3" matrix="1 0 0 0 1 0 0 0 1 622 216 0"/>
			<button name="bor_3_3" model="bor_3_3" matrix="1 0 0 0 1 0 0 0 1 622 216 0">
				<static name="label" helper="bor_3_3" font_id="1" alignment="cc" text="16"/>
			</button>
			<button name="back_button" model="back_button" select_sound="audio\game\button_select">
				<static name="label" helper="back_button" font_id="1" alignment="cc" text_id="MINIGAME_BACK"/>
			</button>
		</form>
	</resource>
</resources>
