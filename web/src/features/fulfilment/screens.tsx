import { useParams, useSearchParams } from 'react-router-dom'
import { meetsRule, RoleRules } from '../../platform/auth/roles.ts'
import { useAuth } from '../../platform/auth/useAuth.ts'
import { lazyArea } from '../../platform/routing/lazyArea.ts'
import { rolesOf, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import type { InvoiceActionsHost, InvoiceHandOff } from './invoiceHandOff.ts'

const fulfilment = lazyArea(() => import('./fulfilmentArea.ts'))
const FulfilmentInvoiceScreen = fulfilment((area) => area.FulfilmentInvoiceScreen)
const FulfilmentQueueScreen = fulfilment((area) => area.FulfilmentQueueScreen)

const useActionsHost = (HandOff: InvoiceHandOff): InvoiceActionsHost => {
  const { hasRole } = useAuth()
  return { HandOff, canEdit: meetsRule(RoleRules.proformaEditing, hasRole) }
}

// The application hands in the selling side of Edit, Reprint and Recall into POS.
export const fulfilmentScreens = (HandOff: InvoiceHandOff): readonly ScreenDeclaration[] => [
  {
    path: '/sales/fulfilment/invoices',
    screen: function FulfilmentQueueRoute() {
      return <FulfilmentQueueScreen actions={useActionsHost(HandOff)} />
    },
    guard: rolesOf(RoleRules.invoiceFulfilment),
  },
  {
    path: '/sales/fulfilment/invoices/:invoiceId',
    screen: function FulfilmentInvoiceRoute() {
      const { invoiceId = '' } = useParams()
      const [params] = useSearchParams()
      const actions = useActionsHost(HandOff)
      return <FulfilmentInvoiceScreen key={invoiceId} invoiceId={invoiceId} askedMode={params.get('mode')} actions={actions} />
    },
    guard: rolesOf(RoleRules.invoiceFulfilment),
  },
]
