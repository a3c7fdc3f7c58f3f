import { Card } from '../../kit/Card.tsx'
import { TextField } from '../../kit/Field.tsx'
import { useContext } from 'react'
import { AuthContext } from '../../platform/auth/useAuth.ts'

// The signed-in user's details as the sign-in gave them, to read.
export function ProfileSection() {
  const user = useContext(AuthContext)?.user ?? null
  const shown = (value: unknown): string => (typeof value === 'string' ? value : '')
  return (
    <Card title="Profile Information">
      <div className="settings-form-grid">
        <TextField label="First Name" name="firstName" value={shown(user?.firstName)} readOnly />
        <TextField label="Last Name" name="lastName" value={shown(user?.lastName)} readOnly />
        <TextField label="Email Address" name="email" type="email" value={shown(user?.email)} readOnly />
        <TextField label="Phone Number" name="phone" type="tel" value={shown(user?.phone)} readOnly />
      </div>
      <p className="muted">These details are not saved here. An administrator changes your name, e-mail address and phone number in the staff records.</p>
    </Card>
  )
}
