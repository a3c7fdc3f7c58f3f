import { screensAt, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import { AssetsScreen } from './AssetsScreen.tsx'

export const assetScreens: readonly ScreenDeclaration[] = [
  ...screensAt(['/operations/accounts/assets', '/operations/assets/assets'], AssetsScreen),
  ...screensAt(['/administrative/assets/assetcategories'], function AssetCategoriesRoute() {
    return <AssetsScreen initialTab="categories" />
  }),
]
