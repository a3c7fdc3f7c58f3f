import { lazyArea } from '../../platform/routing/lazyArea.ts'

export const settingsPart = lazyArea(() => import('./settingsArea.ts'))
