import { lazyArea } from '../../platform/routing/lazyArea.ts'
import { screensAt as each, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import { TransferBases } from './transferPaths.ts'

const transfers = lazyArea(() => import('./transfersArea.ts'))

// Store transfers, outlet transfers and receiving are one page at three addresses.
export const transferScreens: readonly ScreenDeclaration[] = each(
  Object.values(TransferBases).map((base) => `${base}/*`),
  transfers((area) => area.TransfersRoute),
)
