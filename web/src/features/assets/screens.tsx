import { lazyArea } from '../../platform/routing/lazyArea.ts'
import { screensAt, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'

const assets = lazyArea(() => import('./assetsArea.ts'))
const AssetsScreen = assets((area) => area.AssetsScreen)

export const assetScreens: readonly ScreenDeclaration[] = [
  ...screensAt(['/operations/accounts/assets', '/operations/assets/assets'], AssetsScreen),
  ...screensAt(['/administrative/assets/assetcategories'], function AssetCategoriesRoute() {
    return <AssetsScreen initialTab="categories" />
  }),
]
