import { Card } from '../../kit/Card.tsx'
import { TextField } from '../../kit/Field.tsx'

export function ProfileSection() {
  return (
    <Card title="Profile Information">
      <div className="settings-form-grid">
        <TextField label="First Name" name="firstName" />
        <TextField label="Last Name" name="lastName" />
        <TextField label="Email Address" name="email" type="email" />
        <TextField label="Phone Number" name="phone" type="tel" />
      </div>
      <p className="muted">These details are not saved here. An administrator changes your name, e-mail address and phone number in the staff records.</p>
    </Card>
  )
}
