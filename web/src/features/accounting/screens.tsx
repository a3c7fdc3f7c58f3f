import { lazyArea } from '../../platform/routing/lazyArea.ts'
import { screensAt, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import type { PageName } from './accountingPages.ts'

const accounting = lazyArea(() => import('./accountingArea.ts'))
const AccountingScreen = accounting((area) => area.AccountingScreen)

const at = (page: PageName, paths: string[]): ScreenDeclaration[] =>
  screensAt(paths, function AccountingRoute() {
    return <AccountingScreen page={page} />
  })

export const accountingScreens: readonly ScreenDeclaration[] = [
  ...at('accounts', ['/administrative/accounts/operationalaccounts', '/administrative/accounts/bankaccounts', '/operations/accounts/operationalaccounts', '/operations/accounts/bankaccounts']),
  ...at('bankPayments', ['/operations/cashcontrol/bankpayments', '/operations/accounts/cheques']),
  ...at('posting', ['/operations/accounts/posting', '/operations/accounts/incomeentry']),
  ...at('payments', ['/operations/accounts/paymentjournals', '/operations/cashcontrol/reconciliation']),
  ...at('tax', ['/operations/accounts/remittax']),
  ...at('loans', ['/operations/accounts/externalloans']),
]
