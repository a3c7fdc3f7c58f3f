import { useState } from 'react'
import { useSearchParams } from 'react-router-dom'
import { hasAnyRole, RoleRules } from '../../../platform/auth/roles.ts'
import { useAuth } from '../../../platform/auth/useAuth.ts'
import { CountRegister } from './CountRegister.tsx'
import { CountSessionPage } from './CountSessionPage.tsx'
import './counting.css'

// The register and one session; the session in view is kept in the address.
export function StockCountScreen() {
  const { hasRole } = useAuth()
  const canManage = hasAnyRole(hasRole, [...RoleRules.stockAdjustment, ...RoleRules.businessAdministration])
  const [params, setParams] = useSearchParams()
  const [cancelled, setCancelled] = useState<ReadonlySet<number>>(new Set())
  const session = Number(params.get('session'))
  const show = (id: number | null) => { setParams(id === null ? {} : { session: String(id) }) }
  if (Number.isInteger(session) && session > 0) {
    return <CountSessionPage key={session} id={session} canManage={canManage} onBack={() => { show(null) }} onCancelled={(id) => { setCancelled(new Set([...cancelled, id])); show(null) }} />
  }
  return <CountRegister canManage={canManage} cancelled={cancelled} onOpen={show} />
}
