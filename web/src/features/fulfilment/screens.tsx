import { useParams, useSearchParams } from 'react-router-dom'
import { RoleRules } from '../../platform/auth/roles.ts'
import { rolesOf, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import { FulfilmentInvoiceScreen } from './FulfilmentInvoiceScreen.tsx'
import { FulfilmentQueueScreen } from './FulfilmentQueueScreen.tsx'

export const fulfilmentScreens: readonly ScreenDeclaration[] = [
  { path: '/sales/fulfilment/invoices', screen: FulfilmentQueueScreen, guard: rolesOf(RoleRules.invoiceFulfilment) },
  {
    path: '/sales/fulfilment/invoices/:invoiceId',
    screen: function FulfilmentInvoiceRoute() {
      const { invoiceId = '' } = useParams()
      const [params] = useSearchParams()
      return <FulfilmentInvoiceScreen key={invoiceId} invoiceId={invoiceId} askedMode={params.get('mode')} />
    },
    guard: rolesOf(RoleRules.invoiceFulfilment),
  },
]
