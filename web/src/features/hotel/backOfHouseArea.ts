export { HousekeepingScreen } from './housekeeping/HousekeepingScreen.tsx'
export { KitchenScreen } from './kitchen/KitchenScreen.tsx'
