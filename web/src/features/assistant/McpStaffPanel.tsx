import { useState } from 'react'
import { useQuery, useQueryClient } from '@tanstack/react-query'
import { describeError } from '../../platform/api/describeError.ts'
import { BusinessContext } from '../../platform/api/requestIdentity.ts'
import { Alert } from '../../kit/Alert.tsx'
import { Badge } from '../../kit/Badge.tsx'
import { Button } from '../../kit/Button.tsx'
import { Card } from '../../kit/Card.tsx'
import { TextField } from '../../kit/Field.tsx'
import { Checkbox } from '../../kit/Checkbox.tsx'
import { McpService, numberLabel, NumberStatus, verificationDigits, type McpNumber } from './mcpService.ts'
import { McpQueries } from './mcpQueries.ts'
import { mcpKeys } from './queryKeys.ts'

// One panel action at a time; a failure shows the service's words, else ours.
function usePanelAction() {
  const [busy, setBusy] = useState(false)
  const [failure, setFailure] = useState<string | null>(null)
  const run = async <T,>(work: () => Promise<T>, fallback: string): Promise<T | null> => {
    if (busy) return null
    setBusy(true)
    setFailure(null)
    try {
      return await work()
    } catch (error) {
      setFailure(describeError(error, fallback))
      return null
    } finally {
      setBusy(false)
    }
  }
  return { busy, failure, run }
}

// The staff member's internal MCP access, for the user named "admin".
export function McpStaffPanel({ staffId, outletId, name }: { staffId: number; outletId: number | null; name: string }) {
  const client = useQueryClient()
  const users = useQuery(McpQueries.internalUsers())
  const action = usePanelAction()
  const [phone, setPhone] = useState('')
  const [challenge, setChallenge] = useState<string | null>(null)
  const [code, setCode] = useState('')
  const reload = () => client.invalidateQueries({ queryKey: mcpKeys.all })
  const user = users.data?.find((entry) => entry.userId === staffId)
  const numberOutlet = outletId ?? BusinessContext.getCurrentOutletId()

  const dropChallenge = (): void => {
    setChallenge(null)
    setCode('')
  }

  let body
  if (users.isPending) body = <p role="status">Loading…</p>
  else if (users.isError) body = <Alert action={<Button size="sm" onClick={() => void users.refetch()}>Try again</Button>}>{describeError(users.error, 'MCP access could not be loaded.')}</Alert>
  else if (!user) body = <p className="muted">This user account is not available for MCP.</p>
  else {
    const who = user.fullName || user.username || name
    const permit = async (allowed: boolean): Promise<void> => {
      const done = await action.run(() => McpService.updateUserPermission(user.userId, allowed), 'MCP permission could not be changed.')
      if (done === null) return
      if (!allowed) dropChallenge()
      await reload()
    }
    const start = async (): Promise<void> => {
      const id = await action.run(() => McpService.startUserNumber(user.userId, phone, numberOutlet), 'The WhatsApp verification code could not be sent.')
      if (id !== null) setChallenge(id)
    }
    const complete = async (): Promise<void> => {
      if (challenge === null) return
      const done = await action.run(() => McpService.completeUserNumber(user.userId, challenge, code, numberOutlet), 'The number could not be verified and linked.')
      if (done === null) return
      dropChallenge()
      setPhone('')
      await reload()
    }
    const setStatus = async (number: McpNumber, status: number): Promise<void> => {
      const done = await action.run(() => McpService.updateInternalAccess(number, status), 'The number could not be updated.')
      if (done !== null) await reload()
    }
    body = (
      <>
        <Checkbox className="mcp-permission" checked={user.canAddNumbers} disabled={action.busy || user.username.toLowerCase() === 'admin'} onChange={(event) => void permit(event.target.checked)} label={<>Allow MCP access for <bdi>{who}</bdi></>} />
        {user.numbers.length === 0 ? (
          <p className="muted">No linked numbers.</p>
        ) : (
          <ul className="mcp-numbers">
            {user.numbers.map((number) => (
              <li key={number.integrationId}>
                <span><bdi>{numberLabel(number, true)}</bdi></span>
                <Badge tone={number.isActive ? 'success' : 'neutral'}>{number.isActive ? 'Active' : 'Suspended'}</Badge>
                {number.isActive ? (
                  <Button size="sm" disabled={action.busy} onClick={() => void setStatus(number, NumberStatus.suspended)}>Suspend</Button>
                ) : (
                  <Button size="sm" disabled={action.busy || !user.canAddNumbers} onClick={() => void setStatus(number, NumberStatus.active)}>Activate</Button>
                )}
              </li>
            ))}
          </ul>
        )}
        {user.canAddNumbers && (
          <div className="mcp-add">
            {challenge === null ? (
              <form className="mcp-add__row" onSubmit={(event) => { event.preventDefault(); void start() }}>
                <TextField label="WhatsApp number" type="tel" value={phone} onChange={(event) => { setPhone(event.target.value) }} />
                <Button type="submit" disabled={action.busy || phone.trim() === ''}>Send code</Button>
              </form>
            ) : (
              <form className="mcp-add__row" onSubmit={(event) => { event.preventDefault(); void complete() }}>
                <TextField label="Verification code" inputMode="numeric" autoComplete="one-time-code" value={code} onChange={(event) => { setCode(verificationDigits(event.target.value)) }} />
                <Button type="submit" variant="primary" disabled={action.busy || code.length !== 6}>Verify and link</Button>
                <Button disabled={action.busy} onClick={dropChallenge}>Change number</Button>
              </form>
            )}
          </div>
        )}
      </>
    )
  }
  return (
    <Card title="Internal MCP access" label="Internal MCP access">
      {action.failure && <Alert>{action.failure}</Alert>}
      {body}
    </Card>
  )
}
