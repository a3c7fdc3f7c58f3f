import { Route, Routes, useLocation } from 'react-router-dom'
import { ShieldAlert } from 'lucide-react'
import { StateMessage } from '../../kit/StateMessage.tsx'
import { useAuth } from '../../platform/auth/useAuth.ts'
import { PlaceholderPage } from '../../shared/menu/PlaceholderPage.tsx'
import { NewRequisitionScreen } from './NewRequisitionScreen.tsx'
import { RequisitionsScreen } from './RequisitionsScreen.tsx'
import { transferAccessOf } from './transferAccess.ts'
import { TransferDetailScreen } from './TransferDetailScreen.tsx'
import { baseOf, TransferPaths } from './transferPaths.ts'
import { TransfersScreen } from './TransfersScreen.tsx'
import { TransferWizardScreen } from './TransferWizardScreen.tsx'
import './transfers.css'

function AccessRestricted() {
  return (
    <StateMessage kind="failed" title={<><ShieldAlert aria-hidden="true" size={18} /> Access Restricted</>}>
      <p>
        You don't have permission to view stock transfers. Contact your administrator to request the <strong>Stock Movement</strong> or <strong>Receive Stocks</strong> role.
      </p>
    </StateMessage>
  )
}

// The one transfer page behind its three addresses, with its sub-routes.
export function TransfersRoute() {
  const { hasRole } = useAuth()
  const location = useLocation()
  const access = transferAccessOf(hasRole)
  const base = baseOf(location.pathname)
  const paths = TransferPaths(base)
  if (!access.move && !access.receive) return <AccessRestricted />
  return (
    <Routes>
      <Route index element={<TransfersScreen base={base} access={access} />} />
      <Route path="details/:id" element={<TransferDetailScreen access={access} backTo={paths.list} />} />
      <Route path="requisitions" element={<RequisitionsScreen canMove={access.move} newPath={paths.newRequisition} backTo={paths.list} />} />
      {access.move && <Route path="new" element={<TransferWizardScreen base={base} />} />}
      {access.move && <Route path="requisitions/new" element={<NewRequisitionScreen backTo={paths.requisitions} />} />}
      <Route path="*" element={<PlaceholderPage />} />
    </Routes>
  )
}
