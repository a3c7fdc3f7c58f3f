export { StorefrontSettingsScreen } from './StorefrontSettingsScreen.tsx'
